/*
 * Answers item pricing's questions with SQL on the rules database. Most lookups pair a fixed
 * column list with a reader that takes the columns by position, and every statement runs through
 * the free function Le, which prepares, binds, steps and catches database errors. Single-row
 * lookups go through Um, while the lists a campaign narrows gather their conditions and bound
 * values in TCondicoes. A caller therefore sees a default or shortened result where a statement
 * failed, never the Sql::Erro itself.
 */
#include "DadosPrecoBanco.h"

#include "Campanha.h"
#include "LeituraRegras.h"
#include "Texto.h"

#include <sqlite3.h>

namespace Preco {

TFiltroCampanha TFiltroCampanha::DaCampanha()
{
    // The braces fill TFiltroCampanha in the order its fields are declared, so moving a field
    // there without moving it here would swap lists silently, all of them being texts.
    const TCampanha &c = Campanha();
    return {c.vFontes, c.vBanHAB, c.vBanITM, c.vBanMAG};
}

namespace {

// A whole REAL as the rules database's own text wrote it ("15", not "15.0"), so the
// digits a calculator takes from it are the number's.
QString TextoColuna(const Sql::Comando &q, int i)
{
    // The column type is asked row by row because SQLite types values, not columns. Format 'g'
    // with 15 digits drops trailing zeros: 15.0 gives "15" and 2.5 gives "2.5".
    if (q.tipo(i) == SQLITE_FLOAT)
        return QString::number(q.real(i), 'g', 15);
    return q.texto(i);
}

// Runs the statement and hands each row to ler; a failure is logged and ends the reading.
template <typename F>
void Le(const QString &sql, const std::function<void(Sql::Comando &)> &liga, F ler)
{
    // The try spans preparing, binding and stepping. Rows handed to ler before a failure stay with
    // the caller, so a list may come back partly filled.
    try {
        Sql::Comando q = Regras::Banco().Prepara(sql);
        liga(q);
        while (q.step())
            ler(q);
    } catch (const Sql::Erro &e) {
        Regras::RegistraFalha(QStringLiteral("Preco: "), e);
    }
}

// "ID_FON in (sources)" and "not ID in (bans)" with the lists bound as one text each: a
// list that is not blank filters by its whole numbers, and only by them.
QString Lista(const QString &texto)
{
    // The leading comma keeps the result non-empty even when no whole number is found in the text.
    // The condition is then still added and matches no id, so a source list of "abc" selects
    // nothing instead of lifting the filter.
    return texto.trimmed().isEmpty() ? QString() : QStringLiteral(",") + Uteis::ListaInteiros(texto);
}

QString Contem(const QString &coluna)
{
    // Commas around both the list and the id make whole ids match: the list "13,27" is searched as
    // ",,13,27,", where ",13," is found but ",3," is not. The column name is spliced in, so it
    // must be a fixed name from this code.
    return QStringLiteral("instr(',' || ? || ',', ',' || %1 || ',') > 0").arg(coluna);
}

// A WHERE clause of fixed conditions and the campaign's lists, each list bound as one text.
class TCondicoes {
public:
    // A first condition is required so that the text after WHERE is never empty; callers with none
    // of their own pass "1 = 1". It must hold no "?", since no value is stored for it.
    explicit TCondicoes(const QString &primeira) { m_cond << primeira; }
    void Fontes(const QString &fontes) { junta(QString(), QStringLiteral("ID_FON"), fontes); }
    void Banidos(const QString &ids) { junta(QStringLiteral("NOT "), QStringLiteral("ID"), ids); }
    void Texto(const QString &condicao, const QString &valor)
    {
        // Each condition added here must hold exactly one "?". Values are bound by position, so
        // conditions and values have to grow together and in the same order.
        m_cond << condicao;
        m_valores << valor;
    }
    template <typename F>
    void Le(const QString &select, const QString &fim, F ler) const
    {
        // The qualified name reaches the free function; a plain Le here would find this member
        // instead. The select text must end in a space and fim must begin with one, as nothing is
        // put between the parts.
        Preco::Le(select + QStringLiteral("WHERE ") + m_cond.join(QStringLiteral(" AND ")) + fim,
                  [&](Sql::Comando &q) {
                      for (int i = 0; i < m_valores.size(); ++i)
                          q.bind(i + 1, m_valores.at(i));
                  },
                  ler);
    }

private:
    void junta(const QString &prefixo, const QString &coluna, const QString &lista)
    {
        const QString l = Lista(lista);
        // A blank list adds no condition at all, which means no restriction, as opposed to a list
        // without valid numbers.
        if (!l.isEmpty())
            Texto(prefixo + Contem(coluna), l);
    }
    QStringList m_cond;
    QStringList m_valores;
};

// LeItem reads by position, so this column order and its campos array must change together.
const QString kItem = QStringLiteral(
    "SELECT ID, ITEM, CLASSIFICACAO, VALOR, MATERIAL, CATEGORIA, QTDD, DANO, BASE, PESO, TAMANHO, MAGICO, ESPACO FROM item ");
TItemBase LeItem(Sql::Comando &q)
{
    TItemBase r;
    r.id = int(q.inteiro(0));
    QString *campos[] = {&r.item, &r.classificacao, &r.valor, &r.material, &r.categoria, &r.qtdd, &r.dano,
                         &r.base, &r.peso, &r.tamanho, &r.magico, &r.espaco};
    // Column 0 is the id, hence the shift by one: campos[2], the price, comes from column 3. The
    // bound 12 must equal the number of texts in campos.
    for (int i = 0; i < 12; ++i)
        *campos[i] = TextoColuna(q, i + 1);
    return r;
}

const QString kMaterial = QStringLiteral("SELECT ID, NOME, EQUIPAMENTO, PRECO, RENOMEAR, PESO, BENEFICIOS FROM materiais ");
TMaterial LeMaterial(Sql::Comando &q)
{
    // Positional both ways: the SELECT order must equal the field order of TMaterial. The other
    // brace-filled readers below depend on the same match.
    return {int(q.inteiro(0)), q.texto(1), q.texto(2), q.texto(3), q.texto(4), TextoColuna(q, 5), q.texto(6)};
}

const QString kHabilidade = QStringLiteral("SELECT ID, HABILIDADE, TIPO, BONUS, CUSTO, RENOMEAR FROM habilidades ");
THabilidade LeHabilidade(Sql::Comando &q)
{
    return {int(q.inteiro(0)), q.texto(1), q.texto(2), TextoColuna(q, 3), TextoColuna(q, 4), q.texto(5)};
}

const QString kMagia =
    QStringLiteral("SELECT ID, MAGIA, CUSTO_PO, COMP_XP, DUR_DESC, DUR_NUM, ALCANCE, FILTRO, AEA_DESC, FORMULACAO FROM magias ");
TMagia LeMagia(Sql::Comando &q)
{
    return {int(q.inteiro(0)), q.texto(1), TextoColuna(q, 2), TextoColuna(q, 3), q.texto(4), TextoColuna(q, 5),
            q.texto(6),        q.texto(7), q.texto(8), q.texto(9)};
}

const QString kTalento = QStringLiteral("SELECT ID, TALENTO, BENEFICIOS FROM talento ");
TTalento LeTalento(Sql::Comando &q)
{
    return {int(q.inteiro(0)), q.texto(1), q.texto(2)};
}

template <typename T, typename L>
T Um(const QString &sql, const std::function<void(Sql::Comando &)> &liga, L ler)
{
    // Value initialisation gives the answer for a missing row: id 0 with empty texts for the
    // structs, 0 for an int, an empty string for a QString.
    T r{};
    bool achou = false;
    Le(sql, liga, [&](Sql::Comando &q) {
        // Later rows are stepped over without being read, so among duplicates the first one wins.
        // Where that choice matters the statement needs an ORDER BY.
        if (!achou)
            r = ler(q);
        achou = true;
    });
    return r;
}

}

TItemBase TDadosPrecoBanco::Item(int id)
{
    return Um<TItemBase>(kItem + QStringLiteral("WHERE ID = ?"), [&](Sql::Comando &q) { q.bind(1, id); }, LeItem);
}

TItemBase TDadosPrecoBanco::ItemPorNome(const QString &nome)
{
    return Um<TItemBase>(kItem + QStringLiteral("WHERE ITEM = ?"), [&](Sql::Comando &q) { q.bind(1, nome); }, LeItem);
}

TMaterial TDadosPrecoBanco::Material(const QString &nome)
{
    return Um<TMaterial>(kMaterial + QStringLiteral("WHERE NOME = ?"), [&](Sql::Comando &q) { q.bind(1, nome); }, LeMaterial);
}

TMaterial TDadosPrecoBanco::MaterialPorId(int id)
{
    return Um<TMaterial>(kMaterial + QStringLiteral("WHERE ID = ?"), [&](Sql::Comando &q) { q.bind(1, id); }, LeMaterial);
}

QList<TMaterial> TDadosPrecoBanco::Materiais(const TFiltroCampanha &f)
{
    TCondicoes c(QStringLiteral("1 = 1"));
    c.Fontes(f.fontes);
    QList<TMaterial> r;
    c.Le(kMaterial, QStringLiteral(" ORDER BY NOME"), [&](Sql::Comando &q) { r << LeMaterial(q); });
    return r;
}

THabilidade TDadosPrecoBanco::Habilidade(const QString &tipo, const QString &nome)
{
    return Um<THabilidade>(kHabilidade + QStringLiteral("WHERE TIPO = ? AND HABILIDADE = ?"),
                           [&](Sql::Comando &q) { q.bind(1, tipo).bind(2, nome); }, LeHabilidade);
}

THabilidade TDadosPrecoBanco::HabilidadePorId(int id)
{
    return Um<THabilidade>(kHabilidade + QStringLiteral("WHERE ID = ?"), [&](Sql::Comando &q) { q.bind(1, id); }, LeHabilidade);
}

QList<THabilidade> TDadosPrecoBanco::Habilidades(const TFiltroCampanha &f)
{
    // Rows with id 0 or below stay out of the list, though HabilidadePorId can still read them.
    TCondicoes c(QStringLiteral("ID > 0"));
    c.Fontes(f.fontes);
    c.Banidos(f.banHab);
    QList<THabilidade> r;
    c.Le(kHabilidade, QStringLiteral(" ORDER BY HABILIDADE"), [&](Sql::Comando &q) { r << LeHabilidade(q); });
    return r;
}

QStringList TDadosPrecoBanco::Armadilhas(const TFiltroCampanha &f)
{
    TCondicoes c(QStringLiteral("CLASSIFICACAO = 'Armadilha'"));
    c.Fontes(f.fontes);
    c.Banidos(f.banItm);
    QStringList r;
    c.Le(QStringLiteral("SELECT ITEM FROM item "), QStringLiteral(" ORDER BY ITEM"), [&](Sql::Comando &q) { r << q.texto(0); });
    return r;
}

QString TDadosPrecoBanco::NomeItem(int id)
{
    return Um<QString>(QStringLiteral("SELECT ITEM FROM item WHERE ID = ?"), [&](Sql::Comando &q) { q.bind(1, id); },
                       [](Sql::Comando &q) { return q.texto(0); });
}

QList<TMagia> TDadosPrecoBanco::MagiasComecando(const QString &prefixo, const TFiltroCampanha &f)
{
    QString escapado = prefixo;
    // The backslash has to be doubled first; done last, it would also double the ones added before
    // "%" and "_". A typed "50%" becomes "50\%" and matches a literal percent sign. An empty
    // prefix leaves just "%", which matches every name.
    escapado.replace(u'\\', QStringLiteral("\\\\")).replace(u'%', QStringLiteral("\\%")).replace(u'_', QStringLiteral("\\_"));
    TCondicoes c(QStringLiteral("1 = 1"));
    c.Texto(QStringLiteral("MAGIA LIKE ? ESCAPE '\\'"), escapado + u'%');
    c.Banidos(f.banMag);
    QList<TMagia> r;
    c.Le(kMagia, QStringLiteral(" ORDER BY MAGIA, ID"), [&](Sql::Comando &q) { r << LeMagia(q); });
    return r;
}

TMagia TDadosPrecoBanco::Magia(const QString &nome)
{
    return Um<TMagia>(kMagia + QStringLiteral("WHERE MAGIA = ?"), [&](Sql::Comando &q) { q.bind(1, nome); }, LeMagia);
}

TMagia TDadosPrecoBanco::MagiaPorId(int id)
{
    return Um<TMagia>(kMagia + QStringLiteral("WHERE ID = ?"), [&](Sql::Comando &q) { q.bind(1, id); }, LeMagia);
}

QList<TClasseMagia> TDadosPrecoBanco::ClassesDaMagia(int idMagia)
{
    QList<TClasseMagia> r;
    // The LEFT JOIN keeps a spell's row when classe has no such id; an inner join would lose its
    // level as well. Ordering by level then class makes the first entry the lowest level.
    Le(QStringLiteral("SELECT m.ID_CLA, c.ABREV, m.NIVEL FROM magias_cla m LEFT JOIN classe c ON c.ID = m.ID_CLA "
                      "WHERE m.ID_CLA > 0 AND m.ID_MAG = ? ORDER BY m.NIVEL, m.ID_CLA"),
       [&](Sql::Comando &q) { q.bind(1, idMagia); },
       [&](Sql::Comando &q) { r << TClasseMagia{int(q.inteiro(0)), q.texto(1), int(q.inteiro(2))}; });
    return r;
}

TTalento TDadosPrecoBanco::Talento(const QString &nome)
{
    return Um<TTalento>(kTalento + QStringLiteral("WHERE TALENTO = ?"), [&](Sql::Comando &q) { q.bind(1, nome); }, LeTalento);
}

TTalento TDadosPrecoBanco::TalentoPorId(int id)
{
    return Um<TTalento>(kTalento + QStringLiteral("WHERE ID = ?"), [&](Sql::Comando &q) { q.bind(1, id); }, LeTalento);
}

QList<TTalento> TDadosPrecoBanco::Metamagicos(const TFiltroCampanha &f)
{
    // The parentheses matter because further conditions are joined with AND, which binds tighter
    // than OR. A feat whose BENEFICIOS is NULL is left out too, since NOT applied to NULL is not
    // true in SQL.
    TCondicoes c(QStringLiteral("(TIPO = 'Metamágico' OR TIPO = 'Metapsiônico') AND NOT BENEFICIOS LIKE '%<ENM>0%'"));
    c.Fontes(f.fontes);
    QList<TTalento> r;
    c.Le(kTalento, QStringLiteral(" ORDER BY TALENTO"), [&](Sql::Comando &q) { r << LeTalento(q); });
    return r;
}

int TDadosPrecoBanco::ClassePorAbrev(const QString &abrev)
{
    // Um keeps the first row, so the order makes the lowest id answer when several classes share
    // an abbreviation.
    return Um<int>(QStringLiteral("SELECT ID FROM classe WHERE ABREV = ? ORDER BY ID"), [&](Sql::Comando &q) { q.bind(1, abrev); },
                   [](Sql::Comando &q) { return int(q.inteiro(0)); });
}

QString TDadosPrecoBanco::AbrevDaClasse(int id)
{
    return Um<QString>(QStringLiteral("SELECT ABREV FROM classe WHERE ID = ?"), [&](Sql::Comando &q) { q.bind(1, id); },
                       [](Sql::Comando &q) { return q.texto(0); });
}

int TDadosPrecoBanco::PrimeiroNivelComCirculo(int idClasse, int circulo)
{
    // A column name cannot be bound, so the circle is spliced into MD%1; this check keeps it to
    // the single digits 0 to 9 and answers others like a class without such spells.
    if (circulo < 0 || circulo > 9)
        return 0;
    // coalesce treats NULL and empty text alike as no spells. With the ascending order, Um keeps
    // the lowest level that has an entry.
    return Um<int>(QStringLiteral("SELECT NIVEL FROM classe_niv WHERE coalesce(MD%1, '') <> '' AND ID_CLA = ? ORDER BY NIVEL")
                       .arg(circulo),
                   [&](Sql::Comando &q) { q.bind(1, idClasse); }, [](Sql::Comando &q) { return int(q.inteiro(0)); });
}

TPericia TDadosPrecoBanco::Pericia(const QString &nome)
{
    return Um<TPericia>(QStringLiteral("SELECT ID, PERICIA, RENOMEAR FROM pericias WHERE PERICIA = ?"),
                        [&](Sql::Comando &q) { q.bind(1, nome); },
                        [](Sql::Comando &q) { return TPericia{int(q.inteiro(0)), q.texto(1), q.texto(2)}; });
}

int TDadosPrecoBanco::Bonus(const QString &nome)
{
    // Um would answer 0 for an unknown name, which could not be told from a row whose id is 0, so
    // this lookup starts from -1 itself.
    int r = -1;
    Le(QStringLiteral("SELECT ID FROM bonus WHERE BONUS = ?"), [&](Sql::Comando &q) { q.bind(1, nome); },
       [&](Sql::Comando &q) {
           if (r < 0)
               r = int(q.inteiro(0));
       });
    return r;
}

QString TDadosPrecoBanco::HumanoideCriatura(int idMonstro)
{
    return Um<QString>(QStringLiteral("SELECT HUMANOIDE FROM monstro WHERE ID = ?"), [&](Sql::Comando &q) { q.bind(1, idMonstro); },
                       [](Sql::Comando &q) { return q.texto(0); });
}

}
