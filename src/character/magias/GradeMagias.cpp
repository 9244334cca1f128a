/*
 * Builds the rows of the spells grid for one request. MontaGrid prepares a TMontagem with the
 * forbidden schools and the domain rule, then runs the method for the requested mode; that method
 * collects ids or rows and appends cells to g.linhas. The Consulta functions only write SQL and
 * gather its values in placeholder order, while percorreGrade prepares, binds through Liga and
 * steps the statement. The class, prepared and favourite modes share final and come out sorted by
 * name; the others keep the order in which they were gathered.
 */
#include "GradeMagias.h"

#include "EstadoPersonagem.h"
#include "IBancoRegras.h"
#include "LeituraRegras.h"
#include "RecordText.h"
#include "Texto.h"
#include "Trace.h"

#include <algorithm>
#include <functional>

namespace Magias {

namespace {

// leLinhaGrade reads these columns by position, 0 to 15. Adding or moving one here means changing
// the indexes there.
const QString kCamposGrade = QStringLiteral(
    "ID,MAGIA,FILTRO,ID_ESC,TESTE,RM,EFEITO,FORMULACAO,COMP_V,COMP_G,COMP_M,COMP_F,COMP_FD,COMP_XP,ALCANCE,RESUMO");

// A row shorter than the index reads as blank, so incomplete table rows need no test of their own.
QString celulaGrade(const QStringList &l, int i) { return l.value(i).trimmed(); }

// Blank or non-numeric text counts as 0, which the callers take as no circle or no level.
int inteiroGrade(const QString &t)
{
    bool ok = false;
    const int n = t.trimmed().toInt(&ok);
    return ok ? n : 0;
}

bool temDigitoGrade(const QString &t)
{
    return std::any_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); });
}

// Runs the statement and hands each row over; a failure is reported and lists nothing more.
void percorreGrade(const TConsulta &c, const std::function<void(Sql::Comando &)> &linha)
{
    // Rows handed over before an error stay with the caller, which cannot tell a failed statement
    // from a short result. Only Sql::Erro is caught; another exception passes through.
    try {
        Sql::Comando q = Regras::Banco().Prepara(c.sql);
        Liga(q, c.valores);
        while (q.step())
            linha(q);
    } catch (const Sql::Erro &e) {
        Regras::RegistraFalha(QStringLiteral("MontaGrid: "), e);
    }
}

// A NULL column becomes an empty string, so the callers need only one test for a missing value.
QString textoGrade(Sql::Comando &q, int k) { return q.nulo(k) ? QString() : RecordText::SqliteValue(q.handle(), k); }

// A spell row of kCamposGrade: columns 0, 4 and 9 to 17, plus the school id as stored.
struct TLinhaLida {
    QStringList celulas;
    // Kept beside the cells because the grid shows the school's name, while the forbidden schools
    // are compared by id.
    QString idEscola;
};

// Expects a statement selecting kCamposGrade. The mark, origin, class and level cells stay empty
// here, because they depend on the mode and are filled in by the caller.
TLinhaLida leLinhaGrade(Sql::Comando &q)
{
    TLinhaLida r;
    r.celulas = QStringList(ColGrade::Colunas, QString());
    r.celulas[ColGrade::ID] = textoGrade(q, 0);
    r.celulas[ColGrade::Magia] = textoGrade(q, 1);
    r.celulas[ColGrade::Filtro] = textoGrade(q, 2);
    r.idEscola = textoGrade(q, 3);
    r.celulas[ColGrade::Escola] = Regras::Nome(QStringLiteral("escola"), QStringLiteral("ESCOLA"), r.idEscola);
    r.celulas[ColGrade::Teste] = textoGrade(q, 4);
    r.celulas[ColGrade::RM] = textoGrade(q, 5);
    r.celulas[ColGrade::Efeito] = textoGrade(q, 6);
    r.celulas[ColGrade::Formula] = textoGrade(q, 7);
    // A temporary record carrying just the component fields, so that Componentes can write the
    // column's text.
    TMagia m;
    m.compV = Flag(textoGrade(q, 8));
    m.compG = Flag(textoGrade(q, 9));
    m.compM = Flag(textoGrade(q, 10));
    m.compF = Flag(textoGrade(q, 11));
    m.compFD = Flag(textoGrade(q, 12));
    m.compXP = textoGrade(q, 13);
    r.celulas[ColGrade::Comp] = Componentes(m);
    r.celulas[ColGrade::Alcance] = textoGrade(q, 14);
    r.celulas[ColGrade::Resumo] = textoGrade(q, 15);
    return r;
}

// A blank or unknown name gives 0. MontaGrid compares it as the text "0", which excludes nothing
// unless a school is stored under that id.
qint64 idEscolaGrade(const QString &nome)
{
    if (nome.trimmed().isEmpty())
        return 0;
    qint64 id = 0;
    percorreGrade({QStringLiteral("SELECT ID FROM escola WHERE ESCOLA = ?"), {nome.trimmed()}},
                  [&id](Sql::Comando &q) { id = textoGrade(q, 0).toLongLong(); });
    return id;
}

QString nomeDominioGrade(const QString &id) { return Regras::Nome(QStringLiteral("dominio"), QStringLiteral("DOMINIO"), id); }

// A class may cast from another class's list: conjList "12" on class 30 gives 12. Blank text, text
// that is no number, or a number below 1 falls back to the class's own id, and a missing class
// gives 0.
qint64 listaDaClasse(const std::optional<TClasseMagia> &r)
{
    if (!r)
        return 0;
    bool ok = false;
    const qint64 l = r->conjList.trimmed().toLongLong(&ok);
    return ok && l > 0 ? l : r->id;
}

// The work of one MontaGrid call. It holds the request by reference, so it must not outlive it,
// and proibida1, proibida2 and abre have to be set before a mode method runs, because aceita and
// the circle queries read them.
struct TMontagem {
    const TPedidoGrade &p;
    TGradeMagias g;
    QString proibida1, proibida2;
    bool abre = false;

    // The forbidden schools and ids without a digit are left out.
    bool aceita(const TLinhaLida &l) const
    {
        // The school is compared as text, so the forbidden ids must be in the same plain decimal
        // form the database gives.
        if (!temDigitoGrade(l.celulas[ColGrade::ID]))
            return false;
        return l.idEscola != proibida1 && l.idEscola != proibida2;
    }

    // Takes the row by value because it fills in the marks and origin before storing it. A refused
    // row is dropped without a trace in the grid.
    void acrescenta(TLinhaLida l, const QString &circulo, const QString &classe, const QString &nivel)
    {
        if (!aceita(l))
            return;
        const QStringList m = Marcas(l.celulas[ColGrade::ID].toLongLong(), p.listas, true);
        l.celulas[ColGrade::Con] = m[0];
        l.celulas[ColGrade::Prep] = m[1];
        l.celulas[ColGrade::Fav] = m[2];
        l.celulas[ColGrade::Org] = circulo;
        l.celulas[ColGrade::IdCla] = classe;
        l.celulas[ColGrade::NC] = nivel;
        g.linhas << l.celulas;
    }

    // Rows of magias_cla (ID_MAG, NIVEL, ID_DOM), each spell read on its own.
    void porListaDominio(const TConsulta &c, const QString &classe, const QString &nivel)
    {
        // The list is read to its end before the spells are queried one by one. That keeps the
        // order of domain and circle, which a single query over all the ids would lose by sorting
        // on the name. No campaign limit applies here.
        QList<QStringList> linhas;
        percorreGrade(c, [&](Sql::Comando &q) { linhas << QStringList{textoGrade(q, 0), textoGrade(q, 1), textoGrade(q, 2)}; });
        for (const QStringList &r : linhas) {
            // The origin cell joins circle and domain name, as in "3 Fogo". Its first character is
            // the circle, which OrdenaGrid uses in its keys.
            const QString circulo = r[1] + u' ' + nomeDominioGrade(r[2]);
            percorreGrade(ConsultaMagiasIds({r[0].toLongLong()}, nullptr),
                          [&](Sql::Comando &q) { acrescenta(leLinhaGrade(q), circulo, classe, nivel); });
        }
    }

    // Collects the first column of a query as ids, so the list is complete before the next
    // statement starts.
    QList<qint64> idsDe(const TConsulta &c)
    {
        QList<qint64> ids;
        percorreGrade(c, [&ids](Sql::Comando &q) { ids << textoGrade(q, 0).toLongLong(); });
        return ids;
    }

    void conhecidas();
    void invocacoes();
    void similares();
    void final(const QList<qint64> &ids);
    void classe();
};

// Domain spells come first, then each casting class circle by circle. Divine classes show their
// whole list, the others only what is known or was added to the spellbook. A spell reachable
// through two classes therefore appears once for each.
void TMontagem::conhecidas()
{
    g.cabecalhoCirculo = QStringLiteral("Circ|Cla/Dom");
    const QString nivelDivino = QString::number(p.nivelDivino);
    if (!p.dominios.isEmpty())
        porListaDominio(ConsultaDominios(p.dominios, CirculoDivino(p.classes)), QString::number(kClasseDominios),
                        nivelDivino);
    // The copy takes in the spellbook additions so that they pass through the same circle queries
    // as the known spells; the request itself is not changed.
    QList<qint64> sabidas = p.listas.conhecidas;
    for (qint64 id : p.listas.adicionais)
        InsereId(sabidas, id);
    for (int i = 1; i < p.classes.size(); ++i) {
        const QStringList &cl = p.classes.at(i);
        // A class without a circle above 0 does not cast and is passed over before its record is
        // read.
        const int circuloMax = inteiroGrade(celulaGrade(cl, ColResumoClasse::Circulo));
        if (circuloMax <= 0)
            continue;
        const qint64 id = celulaGrade(cl, ColResumoClasse::ID).toLongLong();
        const std::optional<TClasseMagia> reg = LeClasse(id);
        if (!reg)
            continue;
        // Overwritten for each casting class found, so after the loop these hold the last one.
        g.classeAtual = id;
        g.registro = reg;
        const qint64 lista = listaDaClasse(reg);
        const QString abrev = reg->abrev;
        const QString classe = QString::number(id);
        const QString nivel = celulaGrade(cl, ColResumoClasse::NivelConj);
        const bool divina = reg->magTipo == QLatin1String("Divinas");
        // The spellbook class gets all circle 0 spells of the arcane list, known or not. The
        // circle loop below skips 0 for it, otherwise the known ones would be listed twice.
        if (!divina && id == kClasseGrimorio)
            for (qint64 m : idsDe(ConsultaCirculoLista(kClasseListaArcana, 0, {})))
                percorreGrade(ConsultaMagiasIds({m}, nullptr), [&](Sql::Comando &q) {
                    acrescenta(leLinhaGrade(q), QStringLiteral("0 ") + abrev, classe, nivel);
                });
        for (int c = 0; c <= circuloMax && c <= 9; ++c) {
            if (!divina && id == kClasseGrimorio && c == 0)
                continue;
            QList<qint64> ids;
            if (divina) {
                ids = idsDe(ConsultaCirculoLista(lista, c, {}));
            } else {
                // An empty list must not reach ConsultaCirculoLista, which takes it as no
                // restriction and would show the whole circle as if it were known.
                if (sabidas.isEmpty())
                    continue;
                ids = idsDe(ConsultaCirculoLista(lista, c, sabidas));
            }
            if (ids.isEmpty())
                continue;
            const QString circulo = QString::number(c) + u' ' + abrev;
            // The campaign's sources and bans limit the divine lists, which are open in full.
            // Spells the character already knows are shown whatever the campaign says.
            percorreGrade(ConsultaMagiasIds(ids, divina ? &p.campanha : nullptr),
                          [&](Sql::Comando &q) { acrescenta(leLinhaGrade(q), circulo, classe, nivel); });
        }
    }
}

// Fills the rows straight from the invocations table, without the forbidden schools, the campaign
// or the spell record. The caster level alone decides which kinds are listed.
void TMontagem::invocacoes()
{
    g.cabecalhoCirculo = QStringLiteral("Circ|Invoc");
    g.colunasDetalhe = false;
    int nivel = 0;
    // The class is matched by the name in the request. Its level is used unless the request
    // carries a caster level above 0, which then replaces it.
    for (int i = 1; i < p.classes.size(); ++i)
        if (celulaGrade(p.classes.at(i), ColResumoClasse::Nome) == p.entrada) {
            nivel = inteiroGrade(celulaGrade(p.classes.at(i), ColResumoClasse::NivelConj));
            g.classeAtual = celulaGrade(p.classes.at(i), ColResumoClasse::ID).toLongLong();
        }
    if (p.nivelConjurador > 0)
        nivel = p.nivelConjurador;
    int n = 0;
    percorreGrade(ConsultaInvocacoes(nivel), [&](Sql::Comando &q) {
        QStringList l(ColGrade::Colunas, QString());
        l[ColGrade::ID] = textoGrade(q, 0);
        // Invocations are not prepared, so that mark is not asked for and its cell stays empty.
        const QStringList m = Marcas(l[ColGrade::ID].toLongLong(), p.listas, false);
        l[ColGrade::Con] = m[0];
        l[ColGrade::Fav] = m[2];
        l[ColGrade::Magia] = textoGrade(q, 1);
        l[ColGrade::Org] = textoGrade(q, 2) + u' ' + textoGrade(q, 3);
        l[ColGrade::IdCla] = QString::number(g.classeAtual);
        l[ColGrade::NC] = QString::number(nivel);
        // Numbers the invocations from 1 in the order listed, unlike the spell-like rows, which
        // count from 0.
        l[ColGrade::HSM] = QString::number(++n);
        g.linhas << l;
    });
}

// Turns a source code into its label by the three letters it contains; "DOM12" looks up domain 12.
// All digits of the text are joined into one id, and a source with none of these codes gives an
// empty label. The leading blank of the short labels is trimmed by the caller.
QString origemSimilar(const QString &fonte)
{
    const QString f = fonte.toUpper();
    QString id;
    for (QChar c : fonte)
        if (c.isDigit())
            id += c;
    if (f.contains(QLatin1String("DOM")))
        return nomeDominioGrade(id) + QStringLiteral(" Domínio");
    if (f.contains(QLatin1String("TAL")))
        return Regras::Nome(QStringLiteral("talento"), QStringLiteral("TALENTO"), id) + QStringLiteral(" Talento");
    if (f.contains(QLatin1String("ITM")))
        return QStringLiteral(" Item");
    if (f.contains(QLatin1String("MOD")))
        return Regras::Nome(QStringLiteral("modelo"), QStringLiteral("MODELO"), id) + QStringLiteral(" Modelo");
    if (f.contains(QLatin1String("MON")))
        return QStringLiteral(" Raça");
    if (f.contains(QLatin1String("MST")))
        return QStringLiteral(" Bônus");
    return QString();
}

void TMontagem::similares()
{
    g.cabecalhoCirculo = QStringLiteral("Circ|Org");
    g.colunasDetalhe = false;
    for (int i = 1; i < p.similares.size(); ++i) {
        const QStringList &e = p.similares.at(i);
        const QString id = celulaGrade(e, ColHabMagica::IdMagia);
        if (!temDigitoGrade(id))
            continue;
        QStringList l(ColGrade::Colunas, QString());
        l[ColGrade::ID] = id;
        // Spell-like abilities need neither learning nor preparing, so both marks are set without
        // looking at the lists.
        l[ColGrade::Con] = QStringLiteral("X");
        l[ColGrade::Prep] = QStringLiteral("X");
        l[ColGrade::Magia] = NomeMagia(id.toLongLong());
        l[ColGrade::Org] = origemSimilar(celulaGrade(e, ColHabMagica::Fonte)).trimmed();
        l[ColGrade::IdCla] = celulaGrade(e, ColHabMagica::IdClasse);
        l[ColGrade::NC] = celulaGrade(e, ColHabMagica::NivelConj);
        // The position in the request's table, not in the grid: skipped entries leave gaps, so the
        // number still leads back to the right entry.
        l[ColGrade::HSM] = QString::number(i - 1);
        // For the character's own abilities the filter column carries the benefit text, untrimmed,
        // in place of a spell filter.
        if (p.similaresPersonagem)
            l[ColGrade::Filtro] = e.value(ColHabMagica::Beneficio);
        g.linhas << l;
    }
}

// Shared by the class, prepared and favourite modes: narrows the ids by campaign and filters, then
// finds the class, level and circle of each spell. An empty id list ends here, before any query.
void TMontagem::final(const QList<qint64> &ids)
{
    if (ids.isEmpty())
        return;
    QVariantList valoresFiltro;
    // Only the class mode has one class for all rows. In the other modes it stays empty and each
    // row looks up its own class further down.
    const std::optional<TClasseMagia> reg = p.modo == TModoGrade::Classe ? LeClasse(p.classe) : std::nullopt;
    const bool manobras = reg && reg->magTipo == QLatin1String("Manobras");
    // CondicaoFiltros fills valoresFiltro while it writes the SQL, so the two must travel together
    // to ConsultaFinal. Manoeuvres skip the filters, as their disciplines narrow the list instead.
    const QString filtros = p.filtrosAtivos && !manobras ? CondicaoFiltros(p.filtros, valoresFiltro) : QString();
    // The rows are gathered first because the loop below runs further queries for each of them.
    QList<TLinhaLida> lidas;
    percorreGrade(ConsultaFinal(ids, manobras, p.disciplinas, p.campanha, filtros, valoresFiltro),
                  [&](Sql::Comando &q) { lidas << leLinhaGrade(q); });
    for (TLinhaLida &l : lidas) {
        if (!aceita(l))
            continue;
        const qint64 id = l.celulas[ColGrade::ID].toLongLong();
        const QStringList m = Marcas(id, p.listas, true);
        l.celulas[ColGrade::Con] = m[0];
        l.celulas[ColGrade::Prep] = m[1];
        l.celulas[ColGrade::Fav] = m[2];
        qint64 classe = 0;
        if (p.modo == TModoGrade::Preparadas) {
            // The first entry with this id supplies quantity, class and level. MontaGrid passes
            // each id once, so a spell prepared for two classes still gets a single row.
            for (const TPreparada &e : p.listas.preparadas)
                if (e.id == id) {
                    l.celulas[ColGrade::Prep] = QString::number(e.quantidade);
                    classe = e.classe;
                    l.celulas[ColGrade::NC] = QString::number(e.nivel);
                    break;
                }
        } else if (p.modo == TModoGrade::Favoritas) {
            for (const TFavorita &e : p.listas.favoritas)
                if (e.id == id) {
                    classe = e.classe;
                    l.celulas[ColGrade::NC] = QString::number(e.nivel);
                    break;
                }
        } else {
            classe = p.classe;
            l.celulas[ColGrade::NC] = QString::number(p.nivelConjurador);
        }
        l.celulas[ColGrade::IdCla] = QString::number(classe);
        // The class record is the same for every row in class mode, so it is read once; elsewhere
        // it depends on the entry.
        const std::optional<TClasseMagia> rc = p.modo == TModoGrade::Classe ? reg : LeClasse(classe);
        const bool arcana = rc && rc->magTipo == QLatin1String("Arcanas");
        QString circulo;
        // A spell may stand in the lists more than once. The rows come ordered by ID and only the
        // first non-empty circle is kept.
        percorreGrade(ConsultaCirculo(listaDaClasse(rc), id, abre && arcana), [&](Sql::Comando &q) {
            if (circulo.isEmpty())
                circulo = textoGrade(q, 0);
        });
        l.celulas[ColGrade::Org] = circulo + u' ' + (rc ? rc->abrev : QString());
        g.linhas << l.celulas;
    }
}

void TMontagem::classe()
{
    const std::optional<TClasseMagia> reg = LeClasse(p.classe);
    // Set before the record is tested, so an unknown class still leaves its id in the grid, with
    // no rows.
    g.classeAtual = p.classe;
    g.registro = reg;
    const bool divina = reg && reg->magTipo == QLatin1String("Divinas");
    const QString c = p.circulo.trimmed();
    // The known column has no use where the whole list is open: for divine classes, and for the
    // spellbook class at circle 0 or with no circle given. This matches what conhecidas lists
    // without asking for knowledge.
    g.colunaConhecida = !(divina || (p.classe == kClasseGrimorio && (c.isEmpty() || c == QLatin1String("0"))));
    if (!reg)
        return;
    const bool arcana = reg->magTipo == QLatin1String("Arcanas");
    final(idsDe(ConsultaClasse(listaDaClasse(reg), c, abre && arcana, p.extras)));
}

} // namespace

// Binds by position, and SQLite counts placeholders from 1. Anything that is not a QString goes in
// as a 64-bit integer, so a fraction would be lost.
void Liga(Sql::Comando &q, const QVariantList &valores)
{
    for (int i = 0; i < valores.size(); ++i) {
        const QVariant &v = valores.at(i);
        if (v.typeId() == QMetaType::QString)
            q.bind(i + 1, v.toString());
        else
            q.bind(i + 1, v.toLongLong());
    }
}

// Writes one "?" per id and appends the ids to valores in the same step. Values are matched by
// position alone, so calls must follow the order of the placeholders in the SQL. No ids give an
// empty "in ()", which SQLite accepts and which matches nothing.
QString Marcadores(const QList<qint64> &ids, QVariantList &valores)
{
    QStringList m;
    for (qint64 id : ids) {
        m << QStringLiteral("?");
        valores << QVariant::fromValue(id);
    }
    return m.join(u',');
}

// Empty pieces are skipped, so a blank list gives no ids rather than a 0.
QList<qint64> IdsDocumento(const QString &lista)
{
    QList<qint64> r;
    for (const QString &e : Uteis::ListaInteiros(lista).split(u',', Qt::SkipEmptyParts))
        r << e.toLongLong();
    return r;
}

// The chosen word is compared with the FILTRO column as it stands, so a spelling changed here
// finds nothing unless the database changes with it.
const QStringList &ItensFiltro()
{
    static const QStringList l = {
        QStringLiteral("Abrigo"),     QStringLiteral("Arma"),        QStringLiteral("Armadilha"), QStringLiteral("Barreira"),
        QStringLiteral("Buff"),       QStringLiteral("Cancelamento"), QStringLiteral("Cura"),     QStringLiteral("Dano"),
        QStringLiteral("Debuff"),     QStringLiteral("Deslocamento"), QStringLiteral("Dominação"), QStringLiteral("Espionagem"),
        QStringLiteral("Ilusão"),     QStringLiteral("Manobra"),     QStringLiteral("Mensagem"),  QStringLiteral("Metamorfose"),
        QStringLiteral("Morte"),      QStringLiteral("Prisão"),      QStringLiteral("Psiônico"),  QStringLiteral("Servos"),
        QStringLiteral("Utilitário")};
    return l;
}
// "Não" is no stored value: CondicaoFiltros turns it into a test for a blank TESTE.
const QStringList &ItensTeste()
{
    static const QStringList l = {QStringLiteral("Fort"), QStringLiteral("Ref"), QStringLiteral("Von"), QStringLiteral("Não")};
    return l;
}
const QStringList &ItensRM()
{
    static const QStringList l = {QStringLiteral("Sim"), QStringLiteral("Não")};
    return l;
}
// "Outros" stands for every range that the seven words before it do not cover. A new word here
// also has to be excluded in the "Outros" condition of CondicaoFiltros.
const QStringList &ItensAlcance()
{
    static const QStringList l = {QStringLiteral("Curto"),    QStringLiteral("Médio"),   QStringLiteral("Longo"),
                                  QStringLiteral("Ilimitado"), QStringLiteral("Pessoal"), QStringLiteral("Toque"),
                                  QStringLiteral("Objeto"),   QStringLiteral("Outros")};
    return l;
}
// CondicaoFiltros looks these up word for word; an item that does not match there adds no
// condition and filters nothing.
const QStringList &ItensComponente()
{
    static const QStringList l = {QStringLiteral("Sem Verbal"), QStringLiteral("Sem Gestual"), QStringLiteral("Sem Material"),
                                  QStringLiteral("Sem Foco"),   QStringLiteral("Sem Foco Divino"), QStringLiteral("Sem XP")};
    return l;
}

// Makes the user's text literal inside a LIKE pattern: "50%" becomes "50\%". The backslash is
// escaped too, or one typed by the user would swallow the character after it. It works only with
// an ESCAPE '\' clause beside the pattern.
QString TextoLike(const QString &texto)
{
    QString r;
    for (QChar c : texto) {
        if (c == u'\\' || c == u'%' || c == u'_')
            r += u'\\';
        r += c;
    }
    return r;
}

// Each piece starts with " and ", so the result can only follow an existing WHERE condition. A
// value joins v at the moment its "?" is written, which keeps both in step. Empty fields add
// nothing.
QString CondicaoFiltros(const TFiltros &f, QVariantList &v)
{
    QString s;
    const QString contendo = f.contendo.trimmed();
    if (!contendo.isEmpty()) {
        const QString padrao = u'%' + TextoLike(contendo) + u'%';
        s += QStringLiteral(" and (MAGIA Like ? ESCAPE '\\' or DESCRICAO Like ? ESCAPE '\\')");
        v << padrao << padrao;
    }
    if (!f.escola.isEmpty()) {
        // An unknown school name makes the inner query NULL, and a comparison with NULL matches no
        // row.
        s += QStringLiteral(" and ID_ESC = (SELECT ID FROM escola WHERE ESCOLA = ?)");
        v << f.escola;
    }
    if (!f.filtro.isEmpty()) {
        s += QStringLiteral(" and FILTRO = ?");
        v << f.filtro;
    }
    if (f.teste == QStringLiteral("Não")) {
        s += QStringLiteral(" and Coalesce(TESTE,'') = ''");
    } else if (!f.teste.isEmpty()) {
        s += QStringLiteral(" and TESTE = ?");
        v << f.teste;
    }
    if (!f.rm.isEmpty()) {
        s += QStringLiteral(" and RM = ?");
        v << f.rm;
    }
    // The first three ranges are excluded as whole values, the others wherever the word appears. A
    // blank range is excluded as well, so it is not counted as an unusual one.
    if (f.alcance == QStringLiteral("Outros")) {
        s += QStringLiteral(" and Coalesce(ALCANCE,'') <> '' and Coalesce(ALCANCE,'') <> 'Curto' and Coalesce(ALCANCE,'') <> "
                            "'Médio' and Coalesce(ALCANCE,'') <> 'Longo' and not ALCANCE Like '%Pessoal%' and not ALCANCE "
                            "Like '%Ilimitado%' and not ALCANCE Like '%Toque%' and not ALCANCE Like '%Objeto%'");
    } else if (!f.alcance.isEmpty()) {
        // Looks for the word anywhere, so a range that says more than "Toque" is still found by
        // it.
        s += QStringLiteral(" and ALCANCE Like ? ESCAPE '\\'");
        v << u'%' + TextoLike(f.alcance) + u'%';
    }
    // The component flags are text: only "1" means the component is there.
    static const QList<std::pair<QString, QString>> componentes = {
        {QStringLiteral("Sem Verbal"), QStringLiteral(" and Coalesce(COMP_V,'') <> '1'")},
        {QStringLiteral("Sem Gestual"), QStringLiteral(" and Coalesce(COMP_G,'') <> '1'")},
        {QStringLiteral("Sem Material"), QStringLiteral(" and Coalesce(COMP_M,'') <> '1'")},
        {QStringLiteral("Sem Foco"), QStringLiteral(" and Coalesce(COMP_F,'') <> '1'")},
        {QStringLiteral("Sem Foco Divino"), QStringLiteral(" and Coalesce(COMP_FD,'') <> '1'")},
        {QStringLiteral("Sem XP"), QStringLiteral(" and Coalesce(COMP_XP,0) = 0")}};
    for (const auto &[item, cond] : componentes)
        if (f.componente == item)
            s += cond;
    return s;
}

TCampanhaMagias CampanhaMagias(const QString &vFontes, const QString &vBanMAG)
{
    TCampanhaMagias c;
    // Blank text means every source is allowed. Text that is not blank but holds no ids gives an
    // empty source list instead, and then no spell passes.
    c.todasFontes = vFontes.trimmed().isEmpty();
    c.fontes = IdsDocumento(vFontes);
    c.banidas = IdsDocumento(vBanMAG);
    return c;
}

// The domain ids are bound before the circle limit, as they stand in the SQL. The three columns
// are those porListaDominio reads by position, and the limit includes its own circle.
TConsulta ConsultaDominios(const QList<qint64> &dominios, int circuloMax)
{
    TConsulta c;
    c.sql = QStringLiteral("SELECT ID_MAG,NIVEL,ID_DOM FROM magias_cla WHERE ID_DOM in (") + Marcadores(dominios, c.valores) +
            QStringLiteral(") and NIVEL <= ? order by ID_DOM, NIVEL, ID");
    c.valores << QVariant::fromValue(qint64(circuloMax));
    return c;
}

TConsulta ConsultaCirculoLista(qint64 lista, int circulo, const QList<qint64> &conhecidas)
{
    // The spellbook class reads the arcane list, so its id is swapped before it is bound. An empty
    // conhecidas leaves the circle unrestricted, which the divine classes rely on.
    lista = ListaLida(lista);
    TConsulta c;
    c.sql = QStringLiteral("SELECT DISTINCT ID_MAG FROM magias_cla WHERE NIVEL = ? and ID_CLA = ?");
    c.valores << QVariant::fromValue(qint64(circulo)) << QVariant::fromValue(lista);
    if (!conhecidas.isEmpty())
        c.sql += QStringLiteral(" and ID_MAG in (") + Marcadores(conhecidas, c.valores) + u')';
    c.sql += QStringLiteral(" order by ID_MAG");
    return c;
}

namespace {
// Shared by both spell queries. Sources are written before bans, and the ids are appended in that
// order, so the text must go right after the SQL whose values are already in place.
QString restricaoCampanha(const TCampanhaMagias &campanha, QVariantList &valores)
{
    QString s;
    if (!campanha.todasFontes)
        s += QStringLiteral(" and ID_FON in (") + Marcadores(campanha.fontes, valores) + u')';
    if (!campanha.banidas.isEmpty())
        s += QStringLiteral(" and not ID in (") + Marcadores(campanha.banidas, valores) + u')';
    return s;
}
}

// A null campaign means no source or ban limit. The result is sorted by name, so the order of the
// ids passed in is lost.
TConsulta ConsultaMagiasIds(const QList<qint64> &ids, const TCampanhaMagias *campanha)
{
    TConsulta c;
    c.sql = QStringLiteral("SELECT ") + kCamposGrade + QStringLiteral(" FROM magias WHERE ID in (") +
            Marcadores(ids, c.valores) + u')';
    if (campanha)
        c.sql += restricaoCampanha(*campanha, c.valores);
    c.sql += QStringLiteral(" order by MAGIA");
    return c;
}

// The kinds open up with the level: up to 5 only "Mínima", 6 to 10 also "Menor", 11 to 15
// everything but "Sombria", and from 16 no condition at all. Coalesce keeps invocations without a
// kind in the 11 to 15 list, where a comparison with NULL would drop them.
TConsulta ConsultaInvocacoes(int nc)
{
    TConsulta c;
    c.sql = QStringLiteral("SELECT ID,INVOCACAO,CIRCULO,TIPO FROM invocacoes");
    if (nc <= 5) {
        c.sql += QStringLiteral(" WHERE TIPO = ?");
        c.valores << QStringLiteral("Mínima");
    } else if (nc <= 10) {
        c.sql += QStringLiteral(" WHERE (TIPO = ? or TIPO = ?)");
        c.valores << QStringLiteral("Mínima") << QStringLiteral("Menor");
    } else if (nc <= 15) {
        c.sql += QStringLiteral(" WHERE Coalesce(TIPO,'') <> ?");
        c.valores << QStringLiteral("Sombria");
    }
    c.sql += QStringLiteral(" order by CIRCULO, INVOCACAO");
    return c;
}

// Returns the same three columns as the domain queries, so porListaDominio can read it unchanged.
TConsulta ConsultaCorrompida(int limite)
{
    return {QStringLiteral("SELECT ID_MAG,NIVEL,ID_DOM FROM magias_cla WHERE ID_DOM = ? and NIVEL <= ? order by NIVEL, ID"),
            {QVariant::fromValue(qint64(kDominioCorrompida)), QVariant::fromValue(qint64(limite))}};
}

// Finds the domain by its name; an unknown name gives NULL inside and so an empty list.
TConsulta ConsultaDominio(const QString &nome, int limite)
{
    return {QStringLiteral("SELECT ID_MAG,NIVEL,ID_DOM FROM magias_cla WHERE ID_DOM = (SELECT ID FROM dominio WHERE "
                           "DOMINIO = ?) and NIVEL <= ? order by ID_DOM, NIVEL, ID"),
            {nome, QVariant::fromValue(qint64(limite))}};
}

TConsulta ConsultaClasse(qint64 lista, const QString &circulo, bool abreDominios, const QList<qint64> &extras)
{
    lista = ListaLida(lista);
    TConsulta c;
    c.sql = QStringLiteral("SELECT DISTINCT ID_MAG FROM magias_cla WHERE NIVEL = ? and ");
    // Blank text converts to 0, so a request without a circle lists circle 0.
    c.valores << QVariant::fromValue(qint64(circulo.trimmed().toInt()));
    const QString classes = abreDominios ? QStringLiteral("ID_CLA in (?, ?)") : QStringLiteral("ID_CLA = ?");
    // The domain class is bound before the list, matching its place in "in (?, ?)". The extras
    // follow last.
    if (abreDominios)
        c.valores << QVariant::fromValue(qint64(kClasseDominios));
    c.valores << QVariant::fromValue(lista);
    // The extras join through "or", so the parentheses are needed: without them the circle test
    // would not hold for the extras and they would turn up at every circle.
    if (extras.isEmpty())
        c.sql += classes;
    else
        c.sql += u'(' + classes + QStringLiteral(" or ID_MAG in (") + Marcadores(extras, c.valores) + QStringLiteral("))");
    c.sql += QStringLiteral(" order by ID_MAG");
    return c;
}

TConsulta ConsultaFinal(const QList<qint64> &ids, bool manobras, const QList<qint64> &disciplinas,
                        const TCampanhaMagias &campanha, const QString &filtros, const QVariantList &valoresFiltros)
{
    TConsulta c;
    c.sql = QStringLiteral("SELECT ") + kCamposGrade + QStringLiteral(" FROM magias WHERE ID in (") +
            Marcadores(ids, c.valores) + u')';
    // Manoeuvres are limited by discipline alone; campaign and filters are left aside along with
    // their values. In the other branch the filter values are added after those of the campaign,
    // as their text follows it.
    if (manobras) {
        c.sql += QStringLiteral(" and ID_ESC in (") + Marcadores(disciplinas, c.valores) + u')';
    } else {
        c.sql += restricaoCampanha(campanha, c.valores) + filtros;
        c.valores += valoresFiltros;
    }
    c.sql += QStringLiteral(" order by MAGIA");
    return c;
}

// The one place where the spellbook class is swapped for the arcane list, used by each query that
// reads a class list.
qint64 ListaLida(qint64 lista) { return lista == kClasseGrimorio ? kClasseListaArcana : lista; }

// Gives every circle the spell has in the list, lowest ID first; the caller keeps one. The
// spellbook class ignores abreDominios, and the spell id is bound last in all three forms.
TConsulta ConsultaCirculo(qint64 lista, qint64 idMagia, bool abreDominios)
{
    TConsulta c;
    if (lista == kClasseGrimorio) {
        c.sql = QStringLiteral("SELECT NIVEL FROM magias_cla WHERE ID_CLA = ? and ID_MAG = ? order by ID");
        c.valores << QVariant::fromValue(qint64(ListaLida(lista)));
    } else if (abreDominios) {
        c.sql = QStringLiteral("SELECT NIVEL FROM magias_cla WHERE (ID_CLA = ? or ID_CLA = ?) and ID_MAG = ? order by ID");
        c.valores << QVariant::fromValue(qint64(kClasseDominios)) << QVariant::fromValue(lista);
    } else {
        c.sql = QStringLiteral("SELECT NIVEL FROM magias_cla WHERE ID_CLA = ? and ID_MAG = ? order by ID");
        c.valores << QVariant::fromValue(lista);
    }
    c.valores << QVariant::fromValue(idMagia);
    return c;
}

// The highest circle among the divine classes, which limits the domain lists. Without a divine
// class it is 0, so only circle 0 entries could pass.
int CirculoDivino(const QVector<QStringList> &classes)
{
    int r = 0;
    for (int i = 1; i < classes.size(); ++i)
        if (celulaGrade(classes.at(i), ColResumoClasse::TipoConj) == QLatin1String("D"))
            r = std::max(r, inteiroGrade(celulaGrade(classes.at(i), ColResumoClasse::Circulo)));
    return r;
}

// True from level 10 in class kClasseAbreDominios. MontaGrid stores it, and arcane classes then
// read the domain list together with their own.
bool AbreDominios(const QVector<QStringList> &classes)
{
    for (int i = 1; i < classes.size(); ++i)
        if (celulaGrade(classes.at(i), ColResumoClasse::ID).toLongLong() == kClasseAbreDominios &&
            inteiroGrade(celulaGrade(classes.at(i), ColResumoClasse::NV)) > 9)
            return true;
    return false;
}

// Always returns three cells, known, prepared and favourite, because callers index them without a
// test. The prepared cell holds the quantity of the first matching entry, not an "X".
QStringList Marcas(qint64 id, const TListasMagia &l, bool comPreparada)
{
    QStringList m(3, QString());
    if (l.conhecidas.contains(id) || l.adicionais.contains(id))
        m[0] = QStringLiteral("X");
    if (comPreparada)
        for (const TPreparada &p : l.preparadas)
            if (p.id == id) {
                m[1] = QString::number(p.quantidade);
                break;
            }
    for (const TFavorita &f : l.favoritas)
        if (f.id == id) {
            m[2] = QStringLiteral("X");
            break;
        }
    return m;
}

TGradeMagias MontaGrid(const TPedidoGrade &p)
{
    Uteis::Trace(QStringLiteral("TFrmMagias.MontaGrid"));
    TMontagem m{p, {}, {}, {}, false};
    // -1 stands for no class; the mode methods replace it when they settle on one.
    m.g.classeAtual = -1;
    m.proibida1 = QString::number(idEscolaGrade(p.escolaProibida1));
    m.proibida2 = QString::number(idEscolaGrade(p.escolaProibida2));
    m.abre = AbreDominios(p.classes);
    bool ordena = false;
    switch (p.modo) {
    case TModoGrade::Conhecidas:
        m.conhecidas();
        break;
    case TModoGrade::Preparadas: {
        QList<qint64> ids;
        // The same spell may be prepared in several entries; without this test its id would go
        // into the query more than once.
        for (const TPreparada &e : p.listas.preparadas)
            if (!ids.contains(e.id))
                ids << e.id;
        m.final(ids);
        ordena = true;
        break;
    }
    case TModoGrade::Favoritas: {
        QList<qint64> ids;
        for (const TFavorita &e : p.listas.favoritas)
            if (!ids.contains(e.id))
                ids << e.id;
        m.final(ids);
        ordena = true;
        break;
    }
    case TModoGrade::Invocacoes:
        m.invocacoes();
        break;
    case TModoGrade::Similares:
        m.similares();
        break;
    case TModoGrade::Corrompida:
        m.g.cabecalhoCirculo = QStringLiteral("Circ|Cor");
        m.porListaDominio(ConsultaCorrompida(std::max(p.nivelArcano, p.nivelDivino)), QString::number(p.classe),
                          QString::number(p.nivelDivino));
        break;
    case TModoGrade::Dominio:
        m.g.cabecalhoCirculo = QStringLiteral("Circ|Dom");
        m.g.classeAtual = kClasseDominios;
        m.porListaDominio(ConsultaDominio(p.entrada, CirculoDivino(p.classes)), QString::number(kClasseDominios),
                          QString::number(p.nivelDivino));
        break;
    case TModoGrade::Classe:
        m.classe();
        ordena = true;
        break;
    }
    // Only these modes are sorted by name. The others arrive grouped by class, domain, circle or
    // table order, and sorting would mix the groups.
    if (ordena) {
        // Starting from -1 matches no column, so this first sort is ascending.
        int lembrada = -1;
        OrdenaGrid(m.g.linhas, ColGrade::Magia, lembrada);
    }
    Uteis::Trace(QStringLiteral("TFrmMagias.MontaGrid_End"));
    return m.g;
}

// Sorting the same column again turns the order round. lembrada belongs to the caller: it holds
// the column after an ascending sort and -1 after a descending one, so a third call is ascending
// again.
void OrdenaGrid(QVector<QStringList> &linhas, int cln, int &lembrada)
{
    const bool descendente = cln == lembrada;
    lembrada = descendente ? -1 : cln;
    struct TChave {
        QString chave;
        QStringList linha;
    };
    // Empty cells go after the others in either direction, in name order among themselves.
    QList<TChave> cheias, vazias;
    for (const QStringList &l : linhas) {
        const QString celula = l.value(cln);
        const QString nome = l.value(ColGrade::Magia);
        QString k;
        if (celula.isEmpty())
            k = nome + u'@';
        else if (cln >= ColGrade::Magia)
            k = celula + u' ' + nome + u'@';
        else
            k = l.value(ColGrade::Org).left(1) + u' ' + celula + u' ' + nome + u'@';
        // The rest of the row closes the key, so two rows tie only when all their cells match
        // apart from case.
        for (const QString &c : l)
            k += c + u'@';
        (celula.isEmpty() ? vazias : cheias) << TChave{k, l};
    }
    // Keys are compared as text without regard to case, so "10" comes before "2". Descending
    // reverses each group on its own, which keeps the empty cells last.
    const auto ordena = [descendente](QList<TChave> &l) {
        std::stable_sort(l.begin(), l.end(), [](const TChave &a, const TChave &b) {
            return QString::compare(a.chave, b.chave, Qt::CaseInsensitive) < 0;
        });
        if (descendente)
            std::reverse(l.begin(), l.end());
    };
    ordena(cheias);
    ordena(vazias);
    // The keys hold copies of the rows, so the table can be emptied and refilled, first with the
    // filled cells and then with the empty ones.
    linhas.clear();
    for (const QList<TChave> *parte : {&cheias, &vazias})
        for (const TChave &c : *parte)
            linhas << c.linha;
}

}
