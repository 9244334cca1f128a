/*
 * Works out what a feat slot may offer and which parameter a chosen feat needs, from feat-table
 * rows, rule texts and queries to the rules database. A slot row goes through Oferta, which picks
 * an id list by slot id and narrows it to the eligible feats; a benefit text goes through
 * Especificacao, whose result Escolhas turns into items or an alert. Database errors are caught in
 * Nomes and PorBusca, so callers see a short or empty result instead of an exception. Aplica is
 * the one function that changes the caller's table, and nothing but constant data is kept between
 * calls.
 */
#include "TalentosNivel.h"

#include "EstadoPersonagem.h"
#include "IBancoRegras.h"
#include "LeituraRegras.h"
#include "PaginaNiveis.h"
#include "Texto.h"

#include <QRegularExpression>
#include <QSet>

namespace TalentosNivel {

namespace {

// Rows can be shorter than the column constants expect, so a missing cell reads as an empty string
// instead of indexing out of range.
QString Cel(const QStringList &l, int i)
{
    return i >= 0 && i < l.size() ? l[i] : QString();
}

QString U8(const char *t)
{
    return QString::fromUtf8(t);
}

// Collects the first column of a query; `vincula` binds the parameters before the first step.
// After an Sql::Erro the rows read so far are still returned, so an empty list can mean either no
// match or a failed query.
QStringList Nomes(const QString &sql, const std::function<void(Sql::Comando &)> &vincula = {})
{
    QStringList r;
    try {
        Sql::Comando q = Regras::Banco().Prepara(sql);
        if (vincula)
            vincula(q);
        while (q.step())
            r << q.texto(0);
    } catch (const Sql::Erro &e) {
        Regras::RegistraFalha(QStringLiteral("Talentos por nível: "), e);
    }
    return r;
}

QString Numeros(const QList<qint64> &ids)
{
    QStringList t;
    for (qint64 id : ids)
        t << QString::number(id);
    return t.join(QLatin1Char(','));
}

// " AND ID_FON IN (..)" for a campaign that restricts its books; nullopt when the list
// names no book at all (nothing is allowed then).
std::optional<QString> CondicaoFontes(const QString &fontes)
{
    // Blank text means no restriction and gives an empty condition, which is not the same as
    // nullopt: callers append the former and skip the query on the latter.
    if (fontes.trimmed().isEmpty())
        return QString();
    const QString f = Uteis::ListaInteiros(fontes);
    if (f.isEmpty())
        return std::nullopt;
    // The condition begins with AND, so the query it is appended to must already have a WHERE; the
    // DOMINIOS query carries "WHERE 1 = 1" for this reason.
    return QStringLiteral(" AND ID_FON IN (") + f + QLatin1Char(')');
}

}

QString ClasseDaOrigem(const QString &origem)
{
    // The cut is at the first underscore, and an origin without one is returned whole.
    const qsizetype i = origem.indexOf(QLatin1Char('_'));
    return i < 0 ? origem : origem.left(i);
}

int NivelDaOrigem(const QString &origem)
{
    bool ok = false;
    // Keeping six digits at most holds the value well inside int. No digits, or a value of 0,
    // falls back to level 1.
    const int n = Uteis::DigitsOnly(origem).left(6).toInt(&ok);
    return ok && n > 0 ? n : 1;
}

QList<qint64> Ids(const QString &lista)
{
    QList<qint64> r;
    // Without SkipEmptyParts an empty list would split into one empty part and yield the id 0.
    for (const QString &p : Uteis::ListaInteiros(lista).split(QLatin1Char(','), Qt::SkipEmptyParts))
        r << p.toLongLong();
    return r;
}

// The thresholds add up: level 1 offers 173 and 158, levels 2 to 5 add 397 and 350, and from level
// 6 on 153 and 574 join them.
QList<qint64> OfertaNivelClasse(int nivelClasse)
{
    QList<qint64> r{173, 158};
    if (nivelClasse > 1)
        r << 397 << 350;
    if (nivelClasse > 5)
        r << 153 << 574;
    return r;
}

QList<qint64> OfertaBonus(qint64 slot, const QString &fontes, const QString &banidos)
{
    QList<qint64> r;
    // The column name comes from two literals, since a name cannot be bound. A slot other than
    // SlotMago reads ADD_GUER, so the caller must pass one of the two bonus kinds, as Oferta does.
    const QString coluna = slot == SlotMago ? QStringLiteral("ADD_MAGO") : QStringLiteral("ADD_GUER");
    QString sql = QStringLiteral("SELECT ID FROM talento WHERE coalesce(") + coluna + QStringLiteral(",0) > 0");
    const std::optional<QString> f = CondicaoFontes(fontes);
    // A restriction that names no book allows nothing, so the empty list is returned without a
    // query.
    if (!f)
        return r;
    sql += *f;
    const QString ban = Uteis::ListaInteiros(banidos);
    if (!ban.isEmpty())
        sql += QStringLiteral(" AND ID NOT IN (") + ban + QLatin1Char(')');
    for (const QString &id : Nomes(sql + QStringLiteral(" ORDER BY ID")))
        r << id.toLongLong();
    return r;
}

// For origin "X_2", the description "----X_2----<ID in (5, 9)>" gives 5 and 9. A missing marker,
// an unclosed bracket or another form of condition gives nullopt, which Oferta reports in `traco`.
std::optional<QList<qint64>> OfertaOpcoes(const QString &descricao, const QString &origem)
{
    const QString marca = QStringLiteral("----") + origem + QStringLiteral("----");
    // An empty origin would reduce the marker to eight dashes, which could match unrelated text,
    // so it counts as not found.
    const qsizetype m = origem.isEmpty() ? -1 : descricao.indexOf(marca);
    if (m < 0)
        return std::nullopt;
    // The search starts behind the marker, so conditions written earlier for other origins are
    // passed over.
    const qsizetype a = descricao.indexOf(QLatin1Char('<'), m + marca.size());
    const qsizetype b = a < 0 ? -1 : descricao.indexOf(QLatin1Char('>'), a + 1);
    if (b < 0)
        return std::nullopt;
    // Only "ID in (1, 2, 3)" is read; the ids go to the browser as numbers, never as text.
    static const QRegularExpression forma(QStringLiteral("^\\s*ID\\s+in\\s*\\(\\s*(\\d+(\\s*,\\s*\\d+)*)\\s*\\)\\s*$"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch mt = forma.match(descricao.mid(a + 1, b - a - 1));
    if (!mt.hasMatch())
        return std::nullopt;
    return Ids(mt.captured(1).remove(QLatin1Char(' ')));
}

// Chooses the source of the ids by the slot id in the row. The fixed kinds open the browser at
// once and still call `elegiveis` to filter their list; a different id, or a cell that is not a
// number, takes the last branch, where the eligible feats are themselves the offer.
TOferta Oferta(const QStringList &linha, const QString &fontes, const QString &banidos,
               const std::function<QString()> &elegiveis, const std::function<QString()> &descricao1664)
{
    TOferta o;
    bool ok = false;
    const qint64 slot = Cel(linha, ColTalento::Id).trimmed().toLongLong(&ok);
    const QString origem = Cel(linha, ColTalento::Origem);
    // A slot's own list (bonus feats and the like) is still only what the character meets:
    // "Que eu atenda os Requisitos" listed bonus feats the program itself then refused.
    const auto fixo = [&o, &elegiveis](QList<qint64> ids) {
        // With {115, 388} and eligible ids "12,388" only 388 stays, and the order of the slot's
        // list is kept. Without the callback the list passes unfiltered.
        if (elegiveis) {
            const QList<qint64> atende = Ids(elegiveis());
            ids.removeIf([&atende](qint64 id) { return !atende.contains(id); });
        }
        o.ids = std::move(ids);
        o.abre = true;
    };
    if (ok && (slot == SlotGuerreiro || slot == SlotMago)) {
        fixo(OfertaBonus(slot, fontes, banidos));
    } else if (ok && slot == SlotDuplo) {
        fixo({115, 388});
    } else if (ok && slot == SlotNivelClasse) {
        fixo(OfertaNivelClasse(NivelDaOrigem(origem)));
    } else if (ok && slot == SlotOpcoes) {
        const std::optional<QList<qint64>> ids = OfertaOpcoes(descricao1664 ? descricao1664() : QString(), origem);
        if (!ids)
            o.traco = QStringLiteral("TalentosNivel.Oferta: sem lista de talentos para ") + origem;
        // An unreadable list becomes an empty filter rather than nullopt, because nullopt would
        // list every feat.
        fixo(ids.value_or(QList<qint64>()));
    } else {
        o.recalcula = true;
        // Without the callback this is an empty list, so again the filter is set and offers
        // nothing.
        o.ids = Ids(elegiveis ? elegiveis() : QString());
        o.abre = Cel(linha, ColTalento::Texto).startsWith(QStringLiteral("Escolher -"));
    }
    return o;
}

std::optional<TTalento> PorBusca(const QString &digitado)
{
    const QString chave = Uteis::StripAccents(digitado.trimmed()).toLower();
    // Blank input ends here, so it cannot match a feat whose BUSCA is empty.
    if (chave.isEmpty())
        return std::nullopt;
    try {
        // Ordering by ID makes the lowest id win when several feats share the same key.
        Sql::Comando q = Regras::Banco().Prepara(QStringLiteral("SELECT ID, TALENTO FROM talento WHERE BUSCA = ? ORDER BY ID"));
        q.bind(1, chave);
        if (q.step())
            return TTalento{q.inteiro(0), q.texto(1)};
    } catch (const Sql::Erro &e) {
        Regras::RegistraFalha(QStringLiteral("Talento pela busca: "), e);
    }
    return std::nullopt;
}

// "<MTT>ELEMENTOS|" gives the keyword ELEMENTOS, while "<LST>Azul;Verde[x]|" gives the items Azul
// and Verde. `tem` can be true with both results empty, when the list has no closing bar or no
// content.
TEspecificacao Especificacao(const QString &beneficio)
{
    TEspecificacao e;
    // "<LST>" is looked for first and wins even when a "<MTT>" stands earlier in the text.
    qsizetype i = beneficio.indexOf(QLatin1String("<LST>"));
    if (i < 0)
        i = beneficio.indexOf(QLatin1String("<MTT>"));
    if (i < 0)
        return e;
    e.tem = true;
    // Both tags are five characters long, so one offset serves for either.
    const QString resto = beneficio.mid(i + 5);
    const qsizetype barra = resto.indexOf(QLatin1Char('|'));
    if (barra < 0)
        return e; // a choice list that never ends offers nothing
    QString texto = resto.left(barra);
    const qsizetype colchete = texto.indexOf(QLatin1Char('['));
    if (colchete >= 0)
        texto = texto.left(colchete);
    // The semicolon alone tells a literal list from a keyword, so a single literal item needs one
    // after it ("Azul;") to be read as an item. The blank part this leaves is skipped below.
    if (texto.contains(QLatin1Char(';'))) {
        for (const QString &item : texto.split(QLatin1Char(';'))) {
            if (!item.trimmed().isEmpty())
                e.itens << item.trimmed();
        }
    } else {
        e.chave = texto.trimmed();
    }
    return e;
}

// Steps by row level: "2" gives 1, "10" gives 2, "11" gives 5 and "16" gives 8. Escolhas uses the
// result as the highest spell NIVEL to list.
int Circulo847(const QString &nivelLinha)
{
    bool ok = false;
    int n = nivelLinha.trimmed().toInt(&ok);
    if (!ok)
        n = 1;
    if (n <= 2)
        return 1;
    if (n <= 10)
        return 2;
    if (n <= 15)
        return 5;
    return 8;
}

int LinhaAumento(const Tabela &talentos, int nivel)
{
    // Row 0 holds the headings, so the search starts at 1; the first matching row wins.
    for (int r = 1; r < talentos.size(); ++r)
        if (talentos[r].value(ColTalento::Texto) == QLatin1String(AtributoNivel) &&
            talentos[r].value(ColTalento::DV).trimmed().toInt() == nivel)
            return r;
    return -1;
}

QString AtributoDoAumento(const QString &tipo)
{
    const QString chave = Uteis::StripAccents(tipo.trimmed()).toUpper();
    // Both sides are folded the same way before comparing, and the spelling of the fixed list is
    // what comes back.
    for (const QString &a : ListaFixa(QStringLiteral("ATRIBUTOS")))
        if (!chave.isEmpty() && Uteis::StripAccents(a).toUpper() == chave)
            return a;
    return {};
}

QStringList ListaFixa(const QString &chave)
{
    // Keywords are compared exactly, accents included, so "DRAGOES" would not find "DRAGÕES".
    // Items are split at semicolons and keep the order written here.
    static const QList<QPair<const char *, const char *>> listas = {
        {"CIRCULO", "0º Truque;1º Círculo;2º Círculo;3º Círculo;4º Círculo;5º Círculo;6º Círculo;7º Círculo;"
                    "8º Círculo;9º Círculo"},
        {"ESCOLAS", "Abjuração;Adivinhação;Conjuração;Encantamento;Evocação;Ilusão;Necromancia;Transmutação;"
                    "Universal"},
        {"ELEMENTOS", "Ácido;Água;Ar;Eletricidade;Fogo;Frio;Gás;Luz;Madeira;Metal;Negativa;Positiva;Sombra;Sônico;"
                      "Terra;Trevas"},
        {"TENDÊNCIA", "Bom;Caótico;Leal;Mau;Neutro"},
        {"ATRIBUTOS", "Força;Destreza;Constituição;Inteligência;Sabedoria;Carisma"},
        {"DRAGÕES", "Azul;Branco;Bronze;Chiang Lung;Cobre;Energia;Latão;Li Lung;Lung;Marrom;Negro;Ouro;Prata;Presas;"
                    "Prismático;Profundezas;Shen Lung;Som;Sombras;Tun mi Lung;T`ien Lung;Verde;Vermelho;Yu Lung"},
        {"MANOBRAS", "Coração de Ferro;Corvo Branco;Dragão de Pedra;Espírito Devotado;Garra de Tigre;Mão Sombria;"
                     "Mente Diamantina;Sol Poente;Vento Desértico"},
    };
    for (const auto &[nome, itens] : listas)
        if (chave == U8(nome))
            return U8(itens).split(QLatin1Char(';'));
    return {};
}

// Literal items are returned as they are; otherwise the keyword picks the source and, for some
// keywords, the feat id decides how it is narrowed. An unknown or empty keyword ends in ListaFixa,
// which answers with an empty list.
TEscolhas Escolhas(const TEspecificacao &e, const TEntradaParametros &en)
{
    TEscolhas r;
    if (!e.itens.isEmpty()) {
        r.itens = e.itens;
        return r;
    }
    const QString &k = e.chave;
    // Used just for feats 494 and 702; nullopt there skips the query and leaves the list empty.
    const std::optional<QString> fontes = CondicaoFontes(en.fontes);
    if (k == QLatin1String("MAGIAS")) {
        if (en.idTalento == 847) {
            const int n = Circulo847(en.nivelLinha);
            r.itens = Nomes(QStringLiteral("SELECT MAGIA FROM magias WHERE ID_ESC = 5 AND ID IN (SELECT ID_MAG FROM "
                                           "magias_cla WHERE ID_CLA <> 21 AND ID_CLA = 5 AND NIVEL <= ?) ORDER BY MAGIA"),
                            [n](Sql::Comando &q) { q.bind(1, n); });
        } else {
            // Each list item's id is the digits before any "[".
            QStringList ids;
            for (const QString &item : en.magias.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                const QString id = Uteis::DigitsOnly(item.section(QLatin1Char('['), 0, 0));
                // Items without digits or with ten or more are dropped, so "12[3],abc,45" leaves
                // 12 and 45.
                if (!id.isEmpty() && id.size() < 10)
                    ids << id;
            }
            if (!ids.isEmpty())
                r.itens = Nomes(QStringLiteral("SELECT MAGIA FROM magias WHERE ID IN (") + ids.join(QLatin1Char(',')) +
                                QStringLiteral(") ORDER BY MAGIA"));
        }
        // Shared by both branches, so feat 847 shows the same alert when its query finds nothing.
        if (r.itens.isEmpty())
            r.alerta = U8(SemMagias);
    } else if (k == QLatin1String("RACIAL")) {
        r.itens = Nomes(QStringLiteral("SELECT DISTINCT RACIAL FROM raca WHERE ID > 0 AND coalesce(RACIAL,'') <> '' "
                                       "ORDER BY 1"));
    } else if (k == QLatin1String("ATAQUES") || k == QLatin1String("ARMAS")) {
        // Added ahead of the carried weapons, so the list has an entry even when `armas` is unset.
        r.itens << QStringLiteral("Ataque Desarmado");
        r.itens += PaginaNiveis::ItensCombo(en.armas ? en.armas() : QString());
    } else if (k == QLatin1String("ESPECIAIS")) {
        r.itens = en.especiais;
    } else if (k == QLatin1String("DOMINIOS")) {
        if (en.idTalento == 494) {
            if (fontes)
                r.itens = Nomes(QStringLiteral("SELECT DOMINIO FROM dominio WHERE 1 = 1") + *fontes +
                                QStringLiteral(" ORDER BY DOMINIO"));
        } else {
            r.alerta = U8(DefinaDominio);
        }
    } else if (k == QLatin1String("CLASSES")) {
        if (en.idTalento == 702) {
            if (fontes)
                r.itens = Nomes(QStringLiteral("SELECT CLASSE FROM classe WHERE MAG_TIPO = 'Arcanas'") + *fontes +
                                QStringLiteral(" ORDER BY CLASSE"));
        } else {
            // Feats 132 and 715 accept only classes whose TipoConj is "A" or "D"; for other feats
            // a named class is enough.
            const bool conjuradores = en.idTalento == 132 || en.idTalento == 715;
            for (int i = 1; i < en.classes.size(); ++i) {
                const QString tipo = Cel(en.classes[i], ColResumoClasse::TipoConj);
                const QString nome = Cel(en.classes[i], ColResumoClasse::Nome);
                if (nome.isEmpty() || (conjuradores && tipo != QLatin1String("A") && tipo != QLatin1String("D")))
                    continue;
                // A class name that appears in several rows is offered once, at its first
                // position.
                if (!r.itens.contains(nome))
                    r.itens << nome;
            }
        }
    } else if (k == U8("PERÍCIAS")) {
        r.itens = en.pericias;
    } else if (k == QLatin1String("TALENTOS")) {
        // An empty grid is skipped because it would produce an empty IN list. Feats other than 303
        // get no items for this keyword.
        if (en.idTalento == 303 && !en.talentosGrade.isEmpty())
            r.itens = Nomes(QStringLiteral("SELECT TALENTO FROM talento WHERE TIPO = ? AND ID IN (") +
                                Numeros(en.talentosGrade) + QStringLiteral(") ORDER BY TALENTO"),
                            [](Sql::Comando &q) { q.bind(1, U8("Metamágico")); });
    } else {
        r.itens = ListaFixa(k);
    }
    return r;
}

bool NivelAmbas(const QString &nome)
{
    // This wording contains none of the phrases ClassesAnteriores looks for, so on its own it
    // yields an empty class list there.
    return nome.contains(QStringLiteral("+1 Nv. Classe Divina e Arcana Anterior"));
}

QStringList ClassesAnteriores(const QString &nome, const Tabela &niveis, const std::function<QString(qint64)> &tipo)
{
    // The "Divina ou Arcana" wording sets both flags, so classes of either kind are accepted.
    const bool arcana = nome.contains(QStringLiteral("+1 Nv. Classe Arcana Anterior")) ||
                        nome.contains(QStringLiteral("+1 Nv. Classe Divina ou Arcana Anterior"));
    const bool divina = nome.contains(QStringLiteral("+1 Nv. Classe Divina Anterior")) ||
                        nome.contains(QStringLiteral("+1 Nv. Classe Divina ou Arcana Anterior"));
    QStringList r;
    if (!arcana && !divina)
        return r;
    // Ids already seen are skipped, so `tipo` is asked once per class however many levels it has.
    QSet<qint64> vistas;
    for (int i = 1; i < niveis.size(); ++i) {
        bool ok = false;
        const qint64 id = Cel(niveis[i], ColNivel::IdClasse).trimmed().toLongLong(&ok);
        if (!ok || id <= 0 || vistas.contains(id))
            continue;
        vistas.insert(id);
        const QString t = tipo ? tipo(id) : QString();
        const QString classe = Cel(niveis[i], ColNivel::Classe);
        if (((arcana && t == QLatin1String("Arcanas")) || (divina && t == QLatin1String("Divinas"))) &&
            !classe.isEmpty() && !r.contains(classe))
            r << classe;
    }
    return r;
}

QString TiposArmas(const QString &idsItens)
{
    const QString ids = Uteis::ListaInteiros(idsItens);
    if (ids.isEmpty())
        return QString();
    return Nomes(QStringLiteral("SELECT DISTINCT SIMILAR FROM item WHERE ID IN (") + ids +
                 QStringLiteral(") AND coalesce(SIMILAR,'') <> '' AND coalesce(BASE,'') <> '' ORDER BY SIMILAR"))
        .join(QLatin1Char(','));
}

QString TipoMagico(qint64 idClasse)
{
    const QStringList t = Nomes(QStringLiteral("SELECT MAG_TIPO FROM classe WHERE ID = ?"),
                                [idClasse](Sql::Comando &q) { q.bind(1, idClasse); });
    // An unknown class or a failed query leaves the list empty, and value(0) then gives an empty
    // string.
    return t.value(0);
}

bool Aplica(Tabela &talentos, int linha, const QString &id, const QString &nome, const QString &tipo,
            const QString &beneficio)
{
    // Row 0 holds the headings and must not be overwritten, so it is refused along with rows past
    // the end.
    if (linha < 1 || linha >= talentos.size())
        return false;
    QStringList &l = talentos[linha];
    // A short row is padded first, because the indexed writes below need those columns to exist.
    while (l.size() < ColTalento::Colunas)
        l << QString();
    l[ColTalento::Id] = id;
    l[ColTalento::Texto] = nome;
    l[ColTalento::Tipo] = tipo;
    l[ColTalento::TextoClasse] = beneficio;
    return true;
}

}
