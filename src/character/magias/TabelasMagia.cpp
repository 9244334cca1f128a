/*
 * Reads spells, invocations and classes from the rules database into plain structs and turns their
 * text columns into formulas, augmentation values and component lists. The single-row readers
 * return nothing both for a missing row and for a database error, but record the error. The text
 * functions work on the columns already read and need no database, so they can run on the structs
 * at any time.
 */
#include "TabelasMagia.h"

#include "IBancoRegras.h"
#include "LeituraRegras.h"
#include "RecordText.h"
#include "Tags.h"

#include <algorithm>

namespace Magias {

namespace {

bool temDigitoMagia(const QString &t)
{
    return std::any_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); });
}

// Text, blanks and numbers too large for an int all read as 0, so a caller cannot tell them from a
// stored 0.
int inteiroMagia(const QString &t)
{
    bool ok = false;
    const int n = t.trimmed().toInt(&ok);
    return ok ? n : 0;
}

// A plain whole number: digits only, an optional sign.
int inteiroPlanoMagia(const QString &t)
{
    bool ok = false;
    const int n = t.toInt(&ok);
    return ok ? n : 0;
}

// LeMagia reads these columns by position: a column added, removed or moved here needs the same
// change in its sequence of reads.
const char *const kColunasMagia =
    "ID,MAGIA,FILTRO,ID_ESC,TESTE,RM,EFEITO,FORMULACAO,COMP_V,COMP_G,COMP_M,COMP_F,COMP_FD,COMP_XP,ALCANCE,"
    "RESUMO,DESCRICAO,BENEFICIOS,ID_FON,PAGINA,ELEMENTO_TIPO,MATERIAL,FOCO,CUSTO_PO,AEA_DESC,AEA_FIXO,AEA_NUM,"
    "AEA_NIV,DUR_DESC,DUR_FIXO,DUR_NUM,DUR_NIV,DUR_MAX,DISCIPAVEL,DANO_DESC,DANO_FIXO,DANO_NUM,DANO_NIV,DANO_MAX,"
    "ID_ITEM,AUTOMACAO,FRACASSO";

} // namespace

bool EhEscola(int id) { return id >= 1 && id < 11; }
bool EhDisciplinaMarcial(int id) { return id >= 11 && id <= 19; }
bool EhDisciplinaPsionica(int id) { return id >= 20 && id <= 25; }
bool EhClasseManobra(int id) { return std::find(kClassesManobra.begin(), kClassesManobra.end(), id) != kClassesManobra.end(); }

bool Flag(const QString &valor) { return valor == QLatin1String("1"); }

std::optional<TMagia> LeMagia(qint64 id)
{
    if (id < 1)
        return std::nullopt;
    try {
        Sql::Comando q = Regras::Banco().Prepara(QStringLiteral("SELECT ") + QLatin1String(kColunasMagia) +
                                                 QStringLiteral(" FROM magias WHERE ID = ?"));
        q.bind(1, id);
        if (!q.step())
            return std::nullopt;
        int i = 0;
        // Every call moves on by one column, so the reads below must keep the order of
        // kColunasMagia. One read skipped or repeated shifts every later field without an error.
        const auto c = [&] { const int k = i++; return q.nulo(k) ? QString() : RecordText::SqliteValue(q.handle(), k); };
        TMagia m;
        m.id = inteiroMagia(c());
        m.magia = c();
        m.filtro = c();
        m.idEscola = inteiroMagia(c());
        m.teste = c();
        m.rm = c();
        m.efeito = c();
        m.formulacao = c();
        m.compV = Flag(c());
        m.compG = Flag(c());
        m.compM = Flag(c());
        m.compF = Flag(c());
        m.compFD = Flag(c());
        m.compXP = c();
        m.alcance = c();
        m.resumo = c();
        m.descricao = c();
        m.beneficios = c();
        m.idFonte = inteiroMagia(c());
        m.pagina = c();
        m.elementoTipo = c();
        m.material = c();
        m.foco = c();
        m.custoPO = c();
        m.aeaDesc = c();
        m.aeaFixo = c();
        m.aeaNum = c();
        m.aeaNiv = c();
        m.durDesc = c();
        m.durFixo = c();
        m.durNum = c();
        m.durNiv = c();
        m.durMax = inteiroMagia(c());
        m.dissipavel = Flag(c());
        m.danoDesc = c();
        m.danoFixo = c();
        m.danoNum = c();
        m.danoNiv = c();
        m.danoMax = inteiroMagia(c());
        m.idItem = c();
        m.automacao = c();
        m.fracasso = c();
        return m;
    } catch (const Sql::Erro &e) {
        Regras::RegistraFalha(QStringLiteral("LeMagia: "), e);
        return std::nullopt;
    }
}

std::optional<TMagia> LeInvocacao(qint64 id)
{
    if (id < 1)
        return std::nullopt;
    try {
        Sql::Comando q = Regras::Banco().Prepara(
            QStringLiteral("SELECT ID,INVOCACAO,ID_FON,PAGINA,RESUMO,DESCRICAO,BENEFICIOS FROM invocacoes WHERE ID = ?"));
        q.bind(1, id);
        if (!q.step())
            return std::nullopt;
        // Takes the column by index, unlike the running counter in LeMagia, so the reads may stand
        // in any order as long as the indexes match the SELECT. Fields with no column here keep
        // TMagia's defaults.
        const auto c = [&q](int k) { return q.nulo(k) ? QString() : RecordText::SqliteValue(q.handle(), k); };
        TMagia m;
        m.id = inteiroMagia(c(0));
        m.magia = c(1);
        m.idFonte = inteiroMagia(c(2));
        m.pagina = c(3);
        m.resumo = c(4);
        m.descricao = c(5);
        m.beneficios = c(6);
        return m;
    } catch (const Sql::Erro &e) {
        Regras::RegistraFalha(QStringLiteral("LeInvocacao: "), e);
        return std::nullopt;
    }
}

QString NomeEscola(int idEscola)
{
    return idEscola > 0 ? Regras::Nome(QStringLiteral("escola"), QStringLiteral("ESCOLA"), QString::number(idEscola)) : QString();
}

std::optional<int> CirculoNaClasse(qint64 idMagia, qint64 idClasse)
{
    if (idMagia < 1 || idClasse < 1)
        return std::nullopt;
    try {
        Sql::Comando q = Regras::Banco().Prepara(QStringLiteral("SELECT NIVEL FROM magias_cla WHERE ID_MAG = ? AND ID_CLA = ? LIMIT 1"));
        q.bind(1, idMagia);
        q.bind(2, idClasse);
        if (!q.step())
            return std::nullopt;
        // A row whose NIVEL is NULL or no number gives circle 0, which differs from the empty
        // result for a spell that has no row in the class's list.
        return inteiroMagia(q.nulo(0) ? QString() : RecordText::SqliteValue(q.handle(), 0));
    } catch (const Sql::Erro &e) {
        Regras::RegistraFalha(QStringLiteral("CirculoNaClasse: "), e);
        return std::nullopt;
    }
}

QString NomeMagia(qint64 id) { return Regras::Nome(QStringLiteral("magias"), QStringLiteral("MAGIA"), QString::number(id)); }

TFormaQuantia FormaQuantia(const QString &fixo, const QString &num, const QString &niv, bool dano)
{
    // For damage any text that is not blank counts, even without a digit; for the other amounts a
    // text without a digit means there is no per-level step.
    const auto conta = [dano](const QString &t) { return dano ? !t.trimmed().isEmpty() : temDigitoMagia(t); };
    const bool temFixo = !fixo.trimmed().isEmpty();
    // A per-level divisor of 0 would divide by zero: the amount is then FIXO alone.
    bool numero = false;
    // Text that is no number also converts to 0. The flag numero keeps it apart from a real "0",
    // and only the real one drops the step.
    const double divisor = niv.trimmed().toDouble(&numero);
    const bool passo = conta(num) && conta(niv) && !(numero && divisor == 0);
    if (temFixo)
        return passo ? TFormaQuantia::Completa : TFormaQuantia::SoFixo;
    return passo ? TFormaQuantia::SemFixo : TFormaQuantia::Nenhuma;
}

QString FormulaQuantia(const QString &fixo, const QString &num, const QString &niv, int nc, bool dano)
{
    // FIXO "10", NUM "1", NIV "2" and level 7 give "10+(1*(7/2))", or "1*(7/2)" without FIXO. The
    // division stays in the text, so rounding is left to whoever evaluates it. The step is built
    // before the shape is known and is simply not used when the shape is SoFixo or Nenhuma.
    const QString passo = num + QStringLiteral("*(") + QString::number(nc) + u'/' + niv + u')';
    switch (FormaQuantia(fixo, num, niv, dano)) {
    case TFormaQuantia::Completa:
        return fixo + QStringLiteral("+(") + passo + u')';
    case TFormaQuantia::SoFixo:
        return fixo;
    case TFormaQuantia::SemFixo:
        return passo;
    case TFormaQuantia::Nenhuma:
        break;
    }
    return QString();
}

TAumento LeAumento(const QString &beneficios)
{
    TAumento a;
    if (!beneficios.contains(QLatin1String("<PP>")))
        return a;
    // Tells a missing tag from one whose numbers are all 0.
    a.presente = true;
    a.valor = Uteis::TagValue(QStringLiteral("<PP>"), beneficios);
    // The value "2[1][3" gives 2 points per step, first amount 1 and second 3. A bare "2" gives 2
    // points and leaves both amounts at 0.
    const qsizetype abre1 = a.valor.indexOf(u'[');
    a.pontosPorPasso = inteiroPlanoMagia(abre1 < 0 ? a.valor : a.valor.left(abre1));
    if (abre1 < 0)
        return a;
    const qsizetype fecha1 = a.valor.indexOf(u']', abre1 + 1);
    // Without a closing bracket the length is -1, so the first amount runs to the end of the
    // value, and there is no second.
    a.primeira = inteiroPlanoMagia(a.valor.mid(abre1 + 1, fecha1 < 0 ? -1 : fecha1 - abre1 - 1));
    if (fecha1 < 0)
        return a;
    const qsizetype abre2 = a.valor.indexOf(u'[', fecha1 + 1);
    if (abre2 >= 0)
        a.segunda = inteiroPlanoMagia(a.valor.mid(abre2 + 1));
    return a;
}

QString Componentes(const TMagia &m)
{
    QString t;
    // Each component brings its own comma and the last comma is cut at the end; a spell without
    // components gives an empty text.
    const auto soma = [&t](bool sim, const char *letra) {
        if (sim)
            t += QLatin1String(letra) + QLatin1Char(',');
    };
    soma(m.compV, "V");
    soma(m.compG, "G");
    soma(m.compM, "M");
    soma(m.compF, "F");
    soma(m.compFD, "FD");
    soma(!m.compXP.isEmpty(), "XP");
    if (t.endsWith(u','))
        t.chop(1);
    return t;
}

QString ComponentesDescricao(const TMagia &m)
{
    QString t;
    if (m.compV)
        t += QStringLiteral("V, ");
    if (m.compG)
        t += QStringLiteral("G, ");
    if (m.compM)
        t += QStringLiteral("M, ");
    if (m.compF)
        t += QStringLiteral("F, ");
    if (m.compFD)
        t += QStringLiteral("FD, ");
    if (!m.compXP.trimmed().isEmpty())
        t += QStringLiteral("XP,");
    return t;
}

std::optional<TClasseMagia> LeClasse(qint64 id)
{
    if (id < 1)
        return std::nullopt;
    try {
        Sql::Comando q = Regras::Banco().Prepara(
            QStringLiteral("SELECT ID,CLASSE,ABREV,MAG_TIPO,CONJ_LIST,MOD_MAG_CD,MOD_MAG_QTD,OUTROS FROM classe WHERE ID = ?"));
        q.bind(1, id);
        if (!q.step())
            return std::nullopt;
        const auto c = [&q](int k) { return q.nulo(k) ? QString() : RecordText::SqliteValue(q.handle(), k); };
        // Aggregate initialisation fills the fields in the order TClasseMagia declares them, which
        // must stay the order of the SELECT.
        return TClasseMagia{inteiroMagia(c(0)), c(1), c(2), c(3), c(4), c(5), c(6), c(7)};
    } catch (const Sql::Erro &e) {
        Regras::RegistraFalha(QStringLiteral("LeClasse: "), e);
        return std::nullopt;
    }
}

QStringList ClassesConjuradoras()
{
    QStringList r;
    try {
        Sql::Comando q = Regras::Banco().Prepara(
            QStringLiteral("SELECT CLASSE FROM classe WHERE Coalesce(CONJ_LIST,'') <> '' ORDER BY CLASSE"));
        // An error part-way through keeps the names already read, so the caller gets a shorter
        // list rather than none.
        while (q.step())
            r << (q.nulo(0) ? QString() : RecordText::SqliteValue(q.handle(), 0));
    } catch (const Sql::Erro &e) {
        Regras::RegistraFalha(QStringLiteral("ClassesConjuradoras: "), e);
    }
    return r;
}

}
