/*
 * Supplies the names, value choices and editing rules for a list of class, skill, feat and
 * equipment entries. Tipo is the hub: it turns a kind into table, column and constant SQL
 * condition, which Nomes and Busca then query, and Adiciona refuses a kind it does not know.
 * Preenche builds the opening list from the pane's state, taking feat levels from NiveisTalento,
 * whose bonus test the caller passes in; BonusDaClasse has the fitting shape. The list belongs to
 * the caller, and Adiciona and Remove change it in place.
 */
#include "CriteriosPDM.h"

#include "IBancoRegras.h"

namespace {

// Shared by both gear kinds, so a classification added here disappears from both. The LIKE pattern
// drops Armadura as well as Arma. A row whose CLASSIFICACAO is NULL fails these comparisons and is
// left out too.
const QString kCriteriosPDMNaoItens = QString::fromUtf8(
    "CLASSIFICACAO NOT LIKE '%Arma%' AND CLASSIFICACAO <> 'Serviço' AND CLASSIFICACAO <> 'Amaldiçoado' AND "
    "CLASSIFICACAO <> 'Animal' AND CLASSIFICACAO <> 'Artefato' AND CLASSIFICACAO <> 'Brinquedo' AND "
    "CLASSIFICACAO <> 'Componente' AND CLASSIFICACAO <> 'Escudo' AND CLASSIFICACAO <> 'Imóvel' AND "
    "CLASSIFICACAO <> 'Joia' AND CLASSIFICACAO <> 'Minério' AND CLASSIFICACAO <> 'Recurso' AND "
    "CLASSIFICACAO <> 'Substância' AND CLASSIFICACAO <> 'Vegetal'");
// MAGICO is a number in the rules database: 0 is as mundane as empty.
const QString kCriteriosPDMMundano = QStringLiteral("COALESCE(CAST(MAGICO AS TEXT),'') IN ('', '0', 'OP')");

// Both ends are included; the result is empty when ate is below de.
QStringList CriteriosPDMIntervalo(int de, int ate)
{
    QStringList r;
    for (int i = de; i <= ate; ++i)
        r << QString::number(i);
    return r;
}

// The fallback covers blank text as well as text that is no whole number: "1d8" gives padrao, not
// 1.
int CriteriosPDMNumero(const QString &t, int padrao)
{
    bool ok = false;
    const int n = t.trimmed().toInt(&ok);
    return ok ? n : padrao;
}

bool CriteriosPDMClasse(const QString &tipo)
{
    return tipo == QStringLiteral("Classe") || tipo == QString::fromUtf8("Clas. Prestígio");
}

} // namespace

namespace CriteriosPDM {

const QStringList &Tipos()
{
    static const QStringList t{QStringLiteral("Classe"),       QString::fromUtf8("Clas. Prestígio"),
                               QStringLiteral("Talento"),      QString::fromUtf8("Perícia"),
                               QStringLiteral("Arma"),         QStringLiteral("Armadura"),
                               QStringLiteral("Escudo"),       QStringLiteral("Itens Comuns"),
                               QString::fromUtf8("Itens Mágicos")};
    return t;
}

// The conditions are constant SQL that goes into the query text unbound, so nothing typed by a
// user may enter them. A kind outside Tipos gives nullopt, which the callers treat as no names or
// as a refused entry.
std::optional<TTipoPDM> Tipo(const QString &tipo)
{
    if (tipo == QStringLiteral("Classe"))
        return TTipoPDM{"classe", "CLASSE", "TIPO = 'Inicial'", "Classes Iniciais", QString::fromUtf8("Níveis")};
    if (tipo == QString::fromUtf8("Clas. Prestígio"))
        return TTipoPDM{"classe", "CLASSE", QString::fromUtf8("TIPO = 'Prestígio'"), QString::fromUtf8("Classes de Prestígio"),
                        QString::fromUtf8("Níveis")};
    if (tipo == QStringLiteral("Talento"))
        return TTipoPDM{"talento", "TALENTO", "TIPO <> 'Classe'", "Talentos", QString::fromUtf8("No Nível")};
    if (tipo == QString::fromUtf8("Perícia"))
        return TTipoPDM{"pericias", "PERICIA", QString(), QString::fromUtf8("Perícia"), QString::fromUtf8("Graduação")};
    if (tipo == QStringLiteral("Arma"))
        return TTipoPDM{"item", "ITEM", "CLASSIFICACAO = 'Arma'", "Arma", QString::fromUtf8("Mágica")};
    if (tipo == QStringLiteral("Armadura"))
        return TTipoPDM{"item", "ITEM", "CLASSIFICACAO LIKE 'Armadura%'", "Armadura", QString::fromUtf8("Mágica")};
    if (tipo == QStringLiteral("Escudo"))
        return TTipoPDM{"item", "ITEM", "CLASSIFICACAO = 'Escudo'", "Escudo", QString::fromUtf8("Mágico")};
    if (tipo == QStringLiteral("Itens Comuns"))
        return TTipoPDM{"item", "ITEM",
                        // The alchemical items are marked MUNDANO 0 for the alchemist's shop;
                        // they are common gear all the same.
                        kCriteriosPDMNaoItens + QStringLiteral(" AND ") + kCriteriosPDMMundano
                            + QString::fromUtf8(" AND (COALESCE(MUNDANO,0) = 1 OR CLASSIFICACAO = 'Alquímico')"),
                        "Itens Comuns", "Quantidade"};
    // No item falls under both gear kinds: common gear needs MUNDANO 1 or the alchemical
    // classification, and this one needs MUNDANO 0 or NULL and excludes the alchemical. Change the
    // two conditions together.
    if (tipo == QString::fromUtf8("Itens Mágicos"))
        return TTipoPDM{"item", "ITEM",
                        // The catalogue marks its magic items by MUNDANO alone (but for the
                        // alchemical ones); MAGICO is set only on a few enhanced weapons and armours.
                        kCriteriosPDMNaoItens
                            + QString::fromUtf8(" AND COALESCE(CAST(MAGICO AS TEXT),'') <> 'OP' AND COALESCE(MUNDANO,0) = 0"
                                                " AND CLASSIFICACAO <> 'Alquímico'"),
                        QString::fromUtf8("Itens Mágicos"), "Quantidade"};
    return std::nullopt;
}

QStringList Valores(const QString &tipo, const TListaCriacao &lista)
{
    if (tipo == QStringLiteral("Classe") || tipo == QStringLiteral("Talento"))
        return CriteriosPDMIntervalo(1, 20);
    if (tipo == QString::fromUtf8("Clas. Prestígio"))
        return CriteriosPDMIntervalo(1, 10);
    // The upper limit follows the list as it stands now. With one Classe entry at "5" and another
    // with a blank level, niveis is 5 + 1 = 6 and the ranks offered run from 0 to 9. Rows of the
    // prestige kind are not counted.
    if (tipo == QString::fromUtf8("Perícia")) {
        int niveis = 0;
        for (const TLinhaCriacao &l : lista)
            if (l.tipo == QStringLiteral("Classe"))
                niveis += CriteriosPDMNumero(l.valor, 1);
        return CriteriosPDMIntervalo(0, 3 + niveis);
    }
    if (tipo == QStringLiteral("Arma") || tipo == QStringLiteral("Armadura") || tipo == QStringLiteral("Escudo"))
        return QStringList{QStringLiteral("OP")} + CriteriosPDMIntervalo(1, 5);
    if (tipo == QStringLiteral("Itens Comuns") || tipo == QString::fromUtf8("Itens Mágicos"))
        return CriteriosPDMIntervalo(1, 99);
    return {};
}

QStringList Nomes(const QString &tipo)
{
    const auto t = Tipo(tipo);
    if (!t)
        return {};
    // Table and column names cannot be bound as SQL values, so they are put into the text from
    // Tipo's constants.
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %1 IS NOT NULL AND %1 <> ''").arg(t->campo, t->tabela);
    // The condition is appended rather than passed through arg, which keeps the percent signs of
    // its LIKE patterns away from placeholder substitution. The parentheses hold it together as
    // one term whatever AND or OR it contains.
    if (!t->condicao.isEmpty())
        sql += QStringLiteral(" AND (") + t->condicao + QLatin1Char(')');
    sql += QStringLiteral(" ORDER BY %1").arg(t->campo);
    Sql::Comando q = Regras::Banco().Prepara(sql);
    QStringList r;
    // Different rows can carry the same name; the first is kept, so the order of the query
    // survives.
    while (q.step())
        if (!r.contains(q.texto(0)))
            r << q.texto(0);
    return r;
}

// Uses the same table, column and condition as Nomes, so the type-ahead searches the kind's own
// rows. An unknown kind gives an empty string.
QString Busca(const QString &tipo, const QString &texto)
{
    const auto t = Tipo(tipo);
    return t ? CriacaoRapida::BuscaEm(t->tabela, t->campo, t->condicao, texto) : QString();
}

// A level appears once for each feat gained there, so repeats are meaningful and the list is in
// ascending order. For n = 6, creature "1" and a bonus at 1 and 6 the result is 1, 1, 1, 3, 6, 6.
// With n at 0 or less it is empty.
QList<int> NiveisTalento(int n, const QString &idMonstro, const std::function<bool(int)> &bonus)
{
    QList<int> r;
    for (int i = 1; i <= n; ++i) {
        if (i == 1) {
            r << 1;
            if (idMonstro.trimmed() == QStringLiteral("1"))
                r << 1;
        }
        if (i % 3 == 0)
            r << i;
        if (bonus && bonus(i))
            r << i;
    }
    return r;
}

// Only the existence of a row matters, hence LIMIT 1 and the bare step. A blank class id is bound
// as "0".
bool BonusDaClasse(const QString &idClasse, int nivel)
{
    Sql::Comando q = Regras::Banco().Prepara(QStringLiteral(
        "SELECT 1 FROM classe_niv_tal WHERE ID_TAL IN (1664, 2277, 2435) AND ID_CLA = ? AND NIVEL = ? LIMIT 1"));
    q.bindId(1, idClasse.trimmed().isEmpty() ? QStringLiteral("0") : idClasse.trimmed());
    q.bind(2, nivel);
    return q.step();
}

// Entries go in as class, feats, skills and equipment. The class must have a name, while its level
// is copied as shown, even when blank.
TListaCriacao Preenche(const TPainelPDM &p, const std::function<bool(const QString &, int)> &bonus)
{
    TListaCriacao l;
    if (!p.classe.trimmed().isEmpty())
        l.append({QStringLiteral("Classe"), p.classe, p.nivel});
    // Either box may be blank or hold no number and then adds 0, so hit dice "2" and level "4"
    // give 6.
    const int n = CriteriosPDMNumero(p.dadosVida, 0) + CriteriosPDMNumero(p.nivel, 0);
    // Guards both an empty callback and a pane without a class id, so bonus is called only when
    // there is a class to ask about.
    const QList<int> niveis = NiveisTalento(n, p.idMonstro, [&](int i) {
        return bonus && !p.idClasse.trimmed().isEmpty() && bonus(p.idClasse, i);
    });
    // Counts accepted feats only; a skipped slot does not use up a level. At n = 3 for creature
    // "1", without bonuses, the levels are 1, 1, 3, and a fourth chosen feat is dropped by the
    // break below.
    int k = 0;
    for (const auto &[nome, estado] : p.talentos) {
        // "Escolha" is the pane's empty slot, as a name containing "Escolher" is a choice still open.
        if (!estado.contains(QStringLiteral("SIM")) || nome.trimmed().isEmpty() || nome.trimmed() == QStringLiteral("Escolha")
            || nome.contains(QStringLiteral("Escolher")))
            continue;
        if (k >= niveis.size())
            break;
        l.append({QStringLiteral("Talento"), nome, QString::number(niveis.at(k++))});
    }
    for (const auto &[nome, grad] : p.pericias)
        if (grad > 0)
            l.append({QString::fromUtf8("Perícia"), nome, QString::number(grad)});
    // The boxes' "Nenhuma"/"Nenhum" and a blank box list nothing; the value drops its plus sign.
    for (const TLinhaCriacao &e : p.equipamento) {
        const QString nome = e.nome.trimmed();
        if (nome.isEmpty() || nome == QStringLiteral("Nenhuma") || nome == QStringLiteral("Nenhum"))
            continue;
        QString valor = e.valor.trimmed();
        if (valor.startsWith(QLatin1Char('+')))
            valor.remove(0, 1);
        l.append({e.tipo, nome, valor});
    }
    return l;
}

// The order of the tests matters: refusal first, then renaming the loaded class row, then updating
// a row of the same name, and appending last.
bool Adiciona(TListaCriacao &lista, const TLinhaCriacao &linha, int carregada)
{
    if (!Tipo(linha.tipo) || linha.nome.trimmed().isEmpty())
        return false;
    // carregada may be stale after a removal, so both its range and the kind of the row it points
    // to are checked. Only the name changes; the row keeps its level and linha.valor is not used.
    if (CriteriosPDMClasse(linha.tipo) && carregada >= 0 && carregada < lista.size()
        && lista.at(carregada).tipo == linha.tipo) {
        lista[carregada].nome = linha.nome;
        return true;
    }
    // Classe and Talento rows may repeat, as when one feat is taken twice. The prestige kind is
    // not exempt: adding the same prestige class again replaces its level.
    if (linha.tipo != QStringLiteral("Classe") && linha.tipo != QStringLiteral("Talento"))
        for (TLinhaCriacao &l : lista)
            if (l.tipo == linha.tipo && l.nome == linha.nome) {
                l.valor = linha.valor;
                return true;
            }
    lista.append(linha);
    return true;
}

// An index outside the list, such as -1 for no selection, leaves the list unchanged.
void Remove(TListaCriacao &lista, int selecionada)
{
    if (selecionada >= 0 && selecionada < lista.size())
        lista.removeAt(selecionada);
}

// "Guarda (Capitão); Templo" gives a blank, "Guarda" and "Templo". Parts with nothing before the
// parenthesis are skipped, so the leading entry is the only blank one.
QStringList Organizacoes(const QString &org)
{
    QStringList r{QString()};
    for (const QString &parte : org.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString nome = parte.section(QLatin1Char('('), 0, 0).trimmed();
        if (!nome.isEmpty())
            r << nome;
    }
    return r;
}

// Surrounding spaces are trimmed before the suffix is added, so "Guarda " becomes "Guarda de"; an
// entry of spaces counts as blank.
QString NomeOrganizacao(const QString &entrada)
{
    return entrada.trimmed().isEmpty() ? QString() : entrada.trimmed() + QStringLiteral(" de");
}

}
