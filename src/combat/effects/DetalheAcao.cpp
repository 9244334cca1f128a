/*
 * Turns the item picked in an action list into what the panel shows: memo text, labels, the values
 * to choose from and which parts are visible. Prepara drives the run: it settles the owner from
 * the calling form, decodes the id, loads a spell, a listed benefit or a rules action, then
 * evaluates the benefits and decides the layout for all three alike. Its results go both into the
 * returned panel and into the state passed in, where later steps find the benefits, the condition
 * label and the class used for formulas. Data comes in through IFontesDetalhe, so the
 * text-building functions can run on other sources than TFontesPrograma. Variante takes the tag
 * and tagString that ListaMTT produced, and RolaDados takes the condition label and benefits left
 * in the state.
 */
#include "DetalheAcao.h"

#include "ClassesBeneficio.h"
#include "CodigoAcao.h"
#include "Consulta.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "Formulas.h"
#include "IniStore.h"
#include "Listas.h"
#include "MudaTag.h"
#include "Numeros.h"
#include "Stores.h"
#include "TabelasRegras.h"
#include "Tags.h"
#include "Texto.h"
#include "TextosRegras.h"

#include <QRegularExpression>
#include <algorithm>

namespace Detalhe {

namespace {

// Memo lines are joined with a bare carriage return, while TextoClasse accepts all three kinds of
// line break when it splits a description.
const QString kCR = QStringLiteral("\r");

// One digit anywhere is enough for a text to count as an id or a number, so "0" passes and a blank
// does not.
bool TemDigito(const QString &t) { return !Uteis::DigitsOnly(t).isEmpty(); }

// The first row of a record text, read by column.
struct TLinha {
    // Steps to the first row at once; the body runs after the member initialisers, so the result
    // is not overwritten by the default of `achou`.
    explicit TLinha(const QString &registros) : r(registros) { achou = r.next(); }
    QString operator[](const char *coluna) const
    {
        // Without a row each column reads as empty, so callers go on without a check, but they
        // cannot tell a missing record from a blank column.
        return achou ? r.value(QString::fromLatin1(coluna)) : QString();
    }
    Uteis::RecordReader r;
    bool achou = false;
};

// A component counts when its column is exactly "1" after trimming; the order of the calls is the
// order shown.
QString Componentes(const TLinha &m)
{
    QString c;
    auto poe = [&c, &m](const char *coluna, const char *texto) {
        if (m[coluna].trimmed() == QLatin1String("1"))
            c += QString::fromLatin1(texto);
    };
    poe("COMP_V", "V, ");
    poe("COMP_G", "G, ");
    poe("COMP_M", "M, ");
    poe("COMP_F", "F, ");
    poe("COMP_FD", "FD, ");
    poe("COMP_XP", "XP,");
    return c;
}

// Blank, non-numeric and overflowing texts all give 0, and so does "3.5"; " 5 " gives 5.
int Inteiro(const QString &t)
{
    bool ok = false;
    const int n = t.trimmed().toInt(&ok);
    return ok ? n : 0;
}

// Lookups by id get digits in every case: signs and letters are dropped, and a text without digits
// becomes "0".
QString SomenteDigitosOuZero(const QString &t)
{
    const QString d = Uteis::DigitsOnly(t);
    return d.isEmpty() ? QStringLiteral("0") : d;
}

// The form name is the item sought and `chamador` the list searched; swapping the two changes the
// question.
bool Em(const char *forma, const QString &chamador)
{
    return Uteis::ListContains(QString::fromLatin1(forma), chamador, true, true, true);
}

}

// One object for the whole program, created on the first call. A spell's memo takes its caster
// level and difficulty from here, so it must be filled before Prepara runs on a spell.
TMagiaAtual &MagiaAtual()
{
    static TMagiaAtual m;
    return m;
}

// --- Program sources ------------------------------------------------------------------

QString TFontesPrograma::Local(const Acoes::TConsultaLista &consulta) { return consulta.Registros(); }

QString TFontesPrograma::Caracteristica(qint64 id)
{
    // Only a whole number reaches the condition.
    return Uteis::SelectRows(QStringLiteral("comum"), QStringLiteral("caracteristicas"),
                             QStringLiteral("ID_FON,PAGINA,DESCRICAO"), QStringLiteral("ID = ") + QString::number(id),
                             QString());
}

// When the repository answers several rows for the same owner, action and campaign, the first one
// stands for all.
std::optional<TLinhaAtivo> TFontesPrograma::Ativo(const QString &dono, int idAcao, qint64 idCampanha)
{
    const QList<TLinhaAtivo> l = m_repo.DaAcao(dono, idAcao, idCampanha);
    if (l.isEmpty())
        return std::nullopt;
    return l.first();
}

// Modes passed in this code: 1 for a character and 2 for any other owner when a single formula is
// evaluated, 11 and 12 in the same way for a whole benefits text.
QString TFontesPrograma::Valor(const QString &formula, int modo, int classe)
{
    return Uteis::ValorVariavel(formula, modo, classe, 0);
}

QString TFontesPrograma::MudaTag(const QString &texto) { return Acoes::MudaTag(texto); }
QString TFontesPrograma::ExpandeTempo(const QString &texto) { return Uteis::ExpandTimeWords(texto); }

QString TFontesPrograma::Escola(const QString &id)
{
    return Uteis::LookupName(QStringLiteral("dados"), QStringLiteral("escola"), QStringLiteral("ESCOLA"),
                             SomenteDigitosOuZero(id));
}

QString TFontesPrograma::NomeClasse(const QString &id)
{
    return Uteis::LookupName(QStringLiteral("dados"), QStringLiteral("classe"), QStringLiteral("CLASSE"),
                             SomenteDigitosOuZero(id));
}

QString TFontesPrograma::Livro(const QString &id) { return Uteis::SourceBooks(id); }
QString TFontesPrograma::Talento(const QString &id, const QString &coluna) { return Uteis::FeatLookup(id, coluna, QString()); }
QString TFontesPrograma::Item(const QString &id, const QString &coluna) { return Uteis::ItemLookup(id, coluna, QString()); }

// The count is kept per feat in the sheet's document, section "Dia", under a key such as
// "TAL_184"; SufixoDia shows it as the uses left.
QString TFontesPrograma::UsosHoje(const QString &idTalento)
{
    return Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("L"), QStringLiteral("Dia"), QStringLiteral("TAL_") + idTalento);
}

int TFontesPrograma::NivelConjurador() { return MagiaAtual().nivelConjurador; }
int TFontesPrograma::CDMagia() { return MagiaAtual().cd; }

// Row 0 of the class table is passed over and rows without a positive id are dropped. The order of
// the table is kept, which matters because TextoClasse and Prepara both favour the first class
// that fits.
QList<TClasse> TFontesPrograma::Classes()
{
    QList<TClasse> r;
    const QVector<QStringList> &t = PersonagemRegras().niveisClasse;
    for (int i = 1; i < t.size(); ++i) {
        const QStringList &l = t[i];
        TClasse c;
        c.id = l.value(ColResumoClasse::ID).trimmed().toLongLong();
        if (c.id <= 0)
            continue;
        c.nome = l.value(ColResumoClasse::Nome);
        c.marcial = l.value(ColResumoClasse::TipoConj) == QLatin1String("M");
        c.nivel = Inteiro(l.value(ColResumoClasse::NV));
        r << c;
    }
    return r;
}

namespace {
// Pieces that are not positive whole numbers are skipped, so "3, x,0,7" gives 3 and 7. Order and
// duplicates stay as they were.
QList<qint64> ListaIds(const QString &lista)
{
    QList<qint64> r;
    for (const QString &p : lista.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 n = p.trimmed().toLongLong(&ok);
        if (ok && n > 0)
            r << n;
    }
    return r;
}
}

QList<qint64> TFontesPrograma::ClassesMarciais() { return ListaIds(EstadoPersonagem().classesManobra); }
QList<qint64> TFontesPrograma::Disciplinas() { return ListaIds(EstadoPersonagem().disciplinas); }
const QVector<QStringList> &TFontesPrograma::Beneficios() { return Uteis::ActivatableBenefits(); }

// --- Pure parts ------------------------------------------------------------------------

QString FormulaGrupo(const TGrupo &g, int nivelConjurador, bool dano)
{
    // Damage accepts any non-blank text in the scaling columns; areas and durations need a digit
    // there.
    auto qualifica = [dano](const QString &t) { return dano ? !t.trimmed().isEmpty() : TemDigito(t); };
    const bool escala = qualifica(g.num) && qualifica(g.niv);
    const QString parte = g.num + QStringLiteral("*(") + QString::number(nivelConjurador) + QLatin1Char('/') + g.niv +
                          QLatin1Char(')');
    if (!g.fixo.trimmed().isEmpty())
        return escala ? g.fixo + QStringLiteral("+(") + parte + QLatin1Char(')') : g.fixo;
    return escala ? parte : QString();
}

// The group's value goes wherever its text has "$", or after the text when it has none. A value of
// 14 with cap "10" and text "$ min" becomes "10 min". Without a formula the value is empty, so the
// "$" just disappears.
QString TextoGrupo(const TGrupo &g, int nivelConjurador, bool dano, const std::function<QString(const QString &)> &valor)
{
    const QString formula = FormulaGrupo(g, nivelConjurador, dano);
    QString v;
    if (!formula.isEmpty())
        v = QString::number(Uteis::TextToInt(valor ? valor(formula) : formula));
    // A blank, unreadable or zero cap means no limit.
    const int cap = Inteiro(g.cap);
    if (cap > 0 && Inteiro(v) > cap)
        v = QString::number(cap);
    QString t = g.texto;
    if (t.contains(QLatin1Char('$')))
        return t.replace(QLatin1Char('$'), v);
    return t + QLatin1Char(' ') + v;
}

// The line starts with its own break so that it can be appended straight to a description; a
// source id without digits adds nothing. TextoMagia writes the same line itself, since its join
// supplies the breaks.
QString LinhaFonte(const QString &idFonte, const QString &pagina, IFontesDetalhe &f)
{
    if (!TemDigito(idFonte))
        return {};
    return kCR + QStringLiteral("Fonte: ") + f.Livro(idFonte) + QStringLiteral(" Pag: ") + pagina;
}

// Builds the memo line by line from one spell record. Area, duration, damage, test and resistance
// lines appear only when their columns hold text, while school, components, casting time and range
// are written even if blank.
QString TextoMagia(const QString &registro, const TContextoMagia &c, IFontesDetalhe &f)
{
    const TLinha m(registro);
    const int nc = f.NivelConjurador();
    auto valor = [&f, &c](const QString &formula) { return f.Valor(formula, c.modo, c.classe); };
    // Gathers the columns of one scaled value; a null `cap` stands for a group without a maximum,
    // as with the area.
    auto grupo = [&m](const char *fixo, const char *num, const char *niv, const char *texto, const char *cap) {
        return TGrupo{m[fixo], m[num], m[niv], m[texto], cap ? m[cap] : QString()};
    };
    QStringList l;
    const QString elemento = m["ELEMENTO_TIPO"];
    l << f.Escola(m["ID_ESC"]) +
             (elemento.trimmed().isEmpty() ? QString() : QStringLiteral(" [") + elemento + QLatin1Char(']'));
    l << QStringLiteral("Componentes: ") + Componentes(m);
    l << QStringLiteral("Tempo de Execução: ") + f.ExpandeTempo(m["FORMULACAO"]);
    l << QStringLiteral("Alcance: ") + m["ALCANCE"];
    if (!m["AEA_DESC"].trimmed().isEmpty())
        l << QStringLiteral("Alvos, Área ou Efeito: ") +
                 TextoGrupo(grupo("AEA_FIXO", "AEA_NUM", "AEA_NIV", "AEA_DESC", nullptr), nc, false, valor);
    if (!m["DUR_DESC"].trimmed().isEmpty()) {
        QString d = TextoGrupo(grupo("DUR_FIXO", "DUR_NUM", "DUR_NIV", "DUR_DESC", "DUR_MAX"), nc, false, valor);
        // Added before the time words are expanded, so duration and mark pass through ExpandeTempo
        // as one text.
        if (m["DISCIPAVEL"].trimmed() == QLatin1String("1"))
            d += QStringLiteral("(Dissipável)");
        l << QStringLiteral("Duração: ") + f.ExpandeTempo(d);
    }
    if (!m["DANO_DESC"].trimmed().isEmpty())
        l << QStringLiteral("Dano ou Cura: ") +
                 TextoGrupo(grupo("DANO_FIXO", "DANO_NUM", "DANO_NIV", "DANO_DESC", "DANO_MAX"), nc, true, valor);
    // Either column is enough for the line, since an effect may be recorded without a test.
    if (!m["TESTE"].trimmed().isEmpty() || !m["EFEITO"].trimmed().isEmpty())
        l << QStringLiteral("Teste de Resistência: ") + m["TESTE"] + QStringLiteral(" ( CD:") + QString::number(f.CDMagia()) +
                 QStringLiteral(") ") + m["EFEITO"];
    if (!m["RM"].trimmed().isEmpty())
        l << QStringLiteral("Resistência à Magia: ") + m["RM"];
    l << QString() << QStringLiteral("Descrição") << m["DESCRICAO"];
    if (TemDigito(m["ID_FON"]))
        l << QStringLiteral("Fonte: ") + f.Livro(m["ID_FON"]) + QStringLiteral(" Pag: ") + m["PAGINA"];
    QString t = l.join(kCR);
    // This id alone carries the failure text and the benefits of the state at the end of its memo.
    if (c.id == QLatin1String("6666"))
        t += QLatin1Char(' ') + c.fracasso + QLatin1Char(' ') + c.beneficios;
    return t;
}

// A blank or non-numeric column reads as 0 and takes the first message; numbers outside 0 to 3
// give no message at all.
std::optional<TAutomacao> Automacao(const QString &automacao)
{
    switch (Inteiro(automacao)) {
    case 0:
        return TAutomacao{QStringLiteral("Estes Modificadores serão calculados Automaticamente no APP"), 32};
    case 1:
        return TAutomacao{QStringLiteral("Estes Modificadores estão parcialmente calculados.\rVerifique seus modificadores "), 17};
    case 2:
        return TAutomacao{QStringLiteral("Estes Modificadores NÃO serão calculados no APP.\rCalcule-os de forma Manual"), 1};
    case 3:
        return TAutomacao{
            QStringLiteral("Estes Modificadores Alteram talentos ou Ações.\rAo Ativar verifique os resultados nos mesmos."), 2};
    default:
        return std::nullopt;
    }
}

QString LinhaTempo(const QString &tempo, const QString &oportunidade)
{
    return QStringLiteral("Tempo: ") + tempo +
           (oportunidade == QLatin1String("1") ? QStringLiteral(" (Gera Ataque de Oportunidade)") : QString());
}

// Turns the MAX column into a comma list of choices. "1;2;5" becomes "1,2,5", and a text that
// evaluates to 3 becomes "0,1,2,3,". The trailing comma is harmless because ItensValores drops
// empty pieces. An empty result makes Prepara hide the value field.
QString ListaValores(const QString &max, bool personagem, int classeP, int classe, IFontesDetalhe &f)
{
    if (max.isEmpty())
        return {};
    QString m = max;
    m.remove(QLatin1Char('<'));
    m.remove(QLatin1Char('>'));
    const int modo = personagem ? 1 : 2;
    // Letters left after the brackets are removed mean a formula, which may itself evaluate to a
    // ";" list, so this step comes before the search for ";".
    if (!Uteis::LettersOnly(m).isEmpty())
        m = f.Valor(m, modo, personagem ? classeP : classe);
    if (m.contains(QLatin1Char(';')))
        return m.replace(QLatin1Char(';'), QLatin1Char(','));
    bool ok = false;
    const int n = f.Valor(m, modo, classe).trimmed().toInt(&ok);
    QString r;
    // A text that does not evaluate to a whole number offers 0 and 1; a negative number offers
    // nothing.
    for (int i = 0; i <= (ok ? n : 1); ++i)
        r += QString::number(i) + QLatin1Char(',');
    return r;
}

QStringList ItensValores(const QString &lista)
{
    QStringList r;
    for (const QString &p : lista.split(QLatin1Char(',')))
        if (!p.trimmed().isEmpty())
            r << p.trimmed();
    return r;
}

// Writes the daily limit held in the "<DIA>" tag, for example " 3/Dia". A feat picked from the
// sheet or a shape also shows what is left: with 2 stored it reads " 2 de 3/Dia", and with nothing
// stored " 3 de 3/Dia".
QString SufixoDia(const QString &beneficios, const QString &org, const QString &idFonte, bool daFicha,
                  bool personagem, int classe, IFontesDetalhe &f)
{
    if (!beneficios.contains(QLatin1String("<DIA>")))
        return {};
    QString usos = f.Valor(Uteis::TagValue(QStringLiteral("<DIA>"), beneficios), personagem ? 1 : 2, classe);
    if (org.contains(QLatin1String("TAL_")) && daFicha) {
        const QString restam = f.UsosHoje(idFonte);
        usos = (TemDigito(restam) ? restam : usos) + QStringLiteral(" de ") + usos;
    }
    return QLatin1Char(' ') + usos + QStringLiteral("/Dia");
}

// Picks the part of a description written for one of the character's classes, each part opening
// with a line such as "----Mago----". For "Geral", "----Mago----", "A", "----Clérigo----", "B" on
// separate lines, a Mago gets "A" and a character with neither class gets "Geral". `classe`
// changes only when a block is found, and the caller's later formulas then use that class.
QString TextoClasse(const QString &descricao, const QList<TClasse> &classes, int &classe)
{
    QString d = descricao;
    if (d.contains(QLatin1String("----"))) {
        for (const TClasse &c : classes) {
            const QString marca = QStringLiteral("----") + c.nome + QStringLiteral("----");
            if (c.nome.isEmpty() || !d.contains(marca))
                continue;
            QString r;
            bool depois = false;
            for (const QString &linha : d.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
                // The marker line itself is left out; what follows may still hold the blocks of
                // other classes.
                if (depois)
                    r += linha;
                else if (linha.contains(marca))
                    depois = true;
            }
            d = r;
            classe = int(c.id);
            // The first class of the list with a block of its own decides.
            break;
        }
        // Serves both cases: after a class was found it drops the blocks behind its own, and
        // otherwise it keeps the general text ahead of the first marker.
        const int corte = d.indexOf(QLatin1String("----"));
        if (corte >= 0)
            d.truncate(corte);
    }
    // A cut that leaves nothing gives back the whole description, so the memo does not go blank.
    return d.isEmpty() ? descricao : d;
}

// Takes out embedded benefit blocks: "a{<X>1}b" becomes "ab".
QString SemBlocos(const QString &texto)
{
    QString t = texto;
    int i;
    while ((i = t.indexOf(QLatin1String("{<"))) >= 0) {
        const int fim = t.indexOf(QLatin1Char('}'), i + 2);
        // An unclosed block loses just its two opening characters. Each pass therefore shortens
        // the text, and the loop is sure to end.
        t.remove(i, fim < 0 ? 2 : fim - i + 1);
    }
    return t;
}

int CodigoAlvo(const QString &beneficios)
{
    const int i = beneficios.indexOf(QLatin1String("<ALV>"));
    if (i < 0)
        return 0;
    // At most two characters after the five of the tag are read: "<ALV>12" gives 12 and "<ALV>3|"
    // gives 3. Without a digit there the result is 0, the same as having no tag.
    return Uteis::DigitsOnly(beneficios.mid(i + 5, 2)).toInt();
}

bool MostraAlvos(const QString &beneficios, const QString &org, qint64 idCampanha)
{
    // These two feats take targets even without a tag in their benefits. A campaign is needed in
    // every case.
    const bool alvos = CodigoAlvo(beneficios) > 0 || org == QLatin1String("TAL_184") || org == QLatin1String("TAL_2371");
    return alvos && idCampanha > 0;
}

// A die in the condition label shows the button whatever the benefits say; a die found only in the
// benefits does not when they also hold "<DAN>". The search is case sensitive.
bool MostraDados(const QString &rotuloCondicao, const QString &beneficios)
{
    static const char *const dados[] = {"d1", "d2", "d3", "d4", "d6", "d8", "d10", "d12", "d20"};
    auto tem = [](const QString &t) {
        return std::any_of(std::begin(dados), std::end(dados), [&t](const char *d) { return t.contains(QLatin1String(d)); });
    };
    if (tem(rotuloCondicao))
        return true;
    if (!tem(beneficios))
        return false;
    return !beneficios.contains(QLatin1String("<DAN>"));
}

// Builds the list of variants to choose from, in one of two ways that `tag` tells apart for
// Variante: 1 for names read from the spell table, 2 for blocks inside the description. Both empty
// `resultado`, so the memo stays blank until a variant is picked; otherwise the description comes
// back unchanged.
TListaMTT ListaMTT(const QString &descricao, const QString &beneficios, IFontesDetalhe &f)
{
    TListaMTT r;
    r.resultado = descricao;
    const QString tipo = Uteis::TagValue(QStringLiteral("<MTT>"), beneficios);
    if (tipo == QLatin1String("Postura")) {
        // The highest level among the martial classes counts, not their sum.
        int maior = 0;
        for (const TClasse &c : f.Classes())
            if (c.marcial)
                maior = std::max(maior, c.nivel);
        Acoes::TConsultaLista a;
        a << QStringLiteral("Select ID_MAG From magias_cla Where NIVEL <= ");
        // The highest level allowed is half the class level rounded up: 7 and 8 both give 4, and 1
        // gives 1.
        a.Valor(qint64((maior + 1) / 2)) << QStringLiteral(" and ID_CLA");
        a.Em(f.ClassesMarciais());
        QString conhecidas;
        Uteis::RecordReader rc(f.Local(a));
        while (rc.next())
            conhecidas = Uteis::ListInsertSorted(rc.value(u"ID_MAG"), conhecidas);
        QList<qint64> ids;
        for (const QString &p : conhecidas.split(QLatin1Char(','), Qt::SkipEmptyParts))
            if (p.trimmed().toLongLong() > 0)
                ids << p.trimmed().toLongLong();
        Acoes::TConsultaLista b;
        b << QStringLiteral("Select MAGIA From magias Where ELEMENTO_TIPO Like '%Postura%' and ID_ESC");
        b.Em(f.Disciplinas()) << QStringLiteral(" and ID");
        b.Em(ids);
        Uteis::RecordReader rm(f.Local(b));
        while (rm.next())
            r.itens << rm.value(u"MAGIA");
        r.resultado.clear();
        r.tag = 1;
        r.tagString.clear();
        return r;
    }
    // Expected form is "{a}Um: x{b}Dois: y": benefits in braces, then a name up to the colon, then
    // its text. This example yields "Um" and "Dois". The whole description is kept in tagString
    // because Variante cuts the chosen block out of it.
    if (descricao.contains(QLatin1Char('}'))) {
        r.tagString = descricao;
        QString resto = descricao;
        while (resto.contains(QLatin1Char('}'))) {
            resto = resto.mid(resto.indexOf(QLatin1Char('}')) + 1);
            const int dois = resto.indexOf(QLatin1Char(':'));
            const QString nome = dois < 0 ? QString() : resto.left(dois);
            // A blank name or a missing colon ends the list, keeping the names found so far.
            if (nome.trimmed().isEmpty())
                break;
            // Stored untrimmed, because Variante looks for exactly this text in the description.
            r.itens << nome;
        }
        r.resultado.clear();
        r.tag = 2;
    }
    return r;
}

// Gives the memo and benefits of the variant chosen by name. Any other tag leaves `muda` at its
// default, with no texts filled in.
TVariante Variante(int tag, const QString &tagString, const QString &nome, IFontesDetalhe &f)
{
    TVariante v;
    if (tag == 1) {
        Acoes::TConsultaLista c;
        c << QStringLiteral("Select ID,ID_ESC,ID_FON,PAGINA,DESCRICAO,BENEFICIOS,ALCANCE,AEA_DESC,FORMULACAO,FOCO,TESTE,"
                            "EFEITO,ELEMENTO_TIPO From magias Where MAGIA = ");
        c.Valor(nome);
        const TLinha m(f.Local(c));
        QStringList l;
        l << nome << f.Escola(m["ID_ESC"]) + QStringLiteral(" (") + m["ELEMENTO_TIPO"] + QLatin1Char(')');
        const QList<qint64> marciais = f.ClassesMarciais();
        // The level line is written only with a single martial class, since the same spell may
        // have a different level in each class.
        if (marciais.size() == 1) {
            Acoes::TConsultaLista n;
            n << QStringLiteral("Select NIVEL From magias_cla Where ID_MAG = ");
            n.Valor(m["ID"].trimmed().toLongLong()) << QStringLiteral(" and ID_CLA = ");
            n.Valor(marciais.first());
            const QString nivel = TLinha(f.Local(n))["NIVEL"];
            if (!nivel.trimmed().isEmpty())
                l << QStringLiteral("Nivel: ") + f.NomeClasse(QString::number(marciais.first())) + QLatin1Char(' ') + nivel;
        }
        l << QStringLiteral("Pré-Requisito: ") + m["FOCO"] << QStringLiteral("Ação de Iniciação: ") + m["FORMULACAO"]
          << QStringLiteral("Alcance: ") + m["ALCANCE"] << QStringLiteral("Alvo/Área: ") + m["AEA_DESC"]
          << QStringLiteral("Teste de Resistência: ") + m["TESTE"] + QLatin1Char(' ') + m["EFEITO"] << QString()
          << m["DESCRICAO"];
        v.memo = l.join(kCR);
        v.beneficios = m["BENEFICIOS"];
        v.muda = true;
    } else if (tag == 2) {
        // With "{a}Um: x{b}Dois: y" and the name "Um", the text is cut to start after the "{"
        // before the name. The benefits are then what precedes "}", here "a", and the memo runs up
        // to the next "{", here "Um: x".
        QString t = tagString;
        const int n = nome.isEmpty() ? -1 : t.indexOf(nome);
        // A name at position 0 has no brace before it, and a start of -1 would make lastIndexOf
        // search from the end of the text.
        if (n > 0) {
            const int chave = t.lastIndexOf(QLatin1Char('{'), n - 1);
            if (chave >= 0)
                t = t.mid(chave + 1);
        }
        const int fecha = t.indexOf(QLatin1Char('}'));
        v.beneficios = fecha < 0 ? QString() : t.left(fecha);
        if (fecha >= 0)
            t = t.mid(fecha + 1);
        const int abre = t.indexOf(QLatin1Char('{'));
        if (abre >= 0)
            t.truncate(abre);
        v.memo = t;
        v.muda = true;
    }
    return v;
}

std::optional<TDado> PrimeiroDado(const QString &texto)
{
    // Larger dice must come first because "d2" is also found inside "d20" and "d12" would
    // otherwise be missed. The die returned is thus the one with most faces, not the leftmost one.
    static const int faces[] = {20, 12, 10, 8, 6, 4, 3, 2};
    for (int fc : faces) {
        const int k = texto.indexOf(QLatin1Char('d') + QString::number(fc));
        if (k < 0)
            continue;
        const QString digitos = Uteis::DigitsOnly(texto.left(k).right(4));
        // A die with no digit before it counts as one die.
        return TDado{fc, digitos.isEmpty() ? 1 : digitos.toInt(), k};
    }
    return std::nullopt;
}

// Rolls one group of dice, taking the condition label before the benefits. A roll from the label
// leaves the benefits untouched. `rola` answers one die at a time, so a test can supply fixed
// results.
TRolagem RolaDados(const QString &rotuloCondicao, const QString &beneficios, const std::function<int(int faces)> &rola)
{
    TRolagem r;
    r.beneficios = beneficios;
    auto soma = [&rola](const TDado &d) {
        int t = 0;
        for (int i = 0; i < d.quantidade; ++i)
            t += rola(d.faces);
        return t;
    };
    if (const auto d = PrimeiroDado(rotuloCondicao)) {
        r.doRotulo = r.rolou = true;
        r.total = soma(*d);
        return r;
    }
    if (const auto d = PrimeiroDado(beneficios)) {
        r.rolou = true;
        r.total = soma(*d);
        // The total takes the place of the dice text, so "2d6" rolled as 3 and 4 becomes "7".
        // Every occurrence of the same dice gets this one total.
        r.beneficios.replace(QString::number(d->quantidade) + QLatin1Char('d') + QString::number(d->faces),
                             QString::number(r.total), Qt::CaseInsensitive);
    }
    return r;
}

// Acts on the sections of rules actions and feats; the item and ability counters are not touched.
void LimpaFavoritos(IniStore &store)
{
    Uteis::MemIniOp(store, QStringLiteral("E"), QStringLiteral("FavACA"), QString());
    Uteis::MemIniOp(store, QStringLiteral("E"), QStringLiteral("FavTAL"), QString());
}

// --- The pick ------------------------------------------------------------------------

TPainel Prepara(const Acoes::TItemLista &item, TEstado &e, IFontesDetalhe &f)
{
    TPainel p;
    TAcaoSelecionada &s = e.selecionada;
    const QString &chamador = e.chamador;
    // A caller that matches none of these forms keeps the owner and mode already in the state. An
    // id that is negative or unreadable becomes owner 0.
    if (Em("FrmINI", chamador)) {
        s.modoDono = QStringLiteral("M");
        e.idPersonagem = QStringLiteral("0");
    } else if (Em("FrmFichas", chamador) || Em("FrmFormas", chamador)) {
        e.idDono = std::max<qint64>(0, e.idPersonagem.trimmed().toLongLong());
        s.modoDono = QStringLiteral("P");
    } else if (Em("FrmAliados", chamador)) {
        e.idDono = std::max<qint64>(0, e.idPersonagem.trimmed().toLongLong());
        s.modoDono = QStringLiteral("M");
        // Allies have no class for formulas, so one left by an earlier pick must not carry over.
        e.classeFormula = 0;
    }
    s.ID = item.tagString;
    // Clearing the favourites only needs a confirmation, so nothing is looked up.
    if (item.tag == Acoes::ItemLimpar) {
        p.pergunta = true;
        return p;
    }
    const bool personagem = s.modoDono == QLatin1String("P");
    const bool daFicha = Em("FrmFichas", chamador) || Em("FrmFormas", chamador);
    const qint64 campanha = std::max<qint64>(0, e.idCampanha.trimmed().toLongLong());
    const int id = Acoes::LeId(s.ID, nullptr);
    const Acoes::TAcaoDecodificada cod = Acoes::Decodifica(id);
    QString sufixo;
    // Reset on each pick; otherwise the row of an earlier grant would stay attached to a different
    // action.
    e.idLinha = 0;
    e.nomeLinha.clear();

    if (cod.tipo == Acoes::TTipoAcao::Magia) {
        // The stored row is the sole source of a spell's name and benefits here. For a spell not
        // yet on both stay empty, and the memo is built from the spell table alone.
        const auto ativo = f.Ativo(s.chaveDono, id, campanha);
        s.ACAO = ativo ? ativo->acao : QString();
        e.beneficios = ativo ? ativo->beneficios : QString();
        s.ORG = QStringLiteral("MAG_") + QString::number(cod.magia);
        Acoes::TConsultaLista c;
        c << QStringLiteral("Select AEA_DESC,AEA_FIXO,AEA_NIV,AEA_NUM,ALCANCE,COMP_F,COMP_FD,COMP_G,COMP_M,COMP_V,COMP_XP,"
                            "DANO_DESC,DANO_FIXO,DANO_MAX,DANO_NIV,DANO_NUM,DESCRICAO,DISCIPAVEL,DUR_DESC,DUR_FIXO,DUR_MAX,"
                            "DUR_NIV,DUR_NUM,EFEITO,ELEMENTO_TIPO,FORMULACAO,RM,ID_ESC,ID_FON,PAGINA,TESTE,AUTOMACAO "
                            "From magias Where ID = ");
        c.Valor(qint64(cod.magia));
        e.registroMagia = f.Local(c);
        const TLinha m(e.registroMagia);
        s.MAX = s.CD = QStringLiteral("???");
        // Fixed for spells, so their time line carries the opportunity attack note.
        s.OPORTUNIDADE = QStringLiteral("1");
        s.TEMPO = m["FORMULACAO"];
        s.AUTOMACAO = m["AUTOMACAO"];
        s.ID_ACAO_RAIZ = QStringLiteral("9");
        TContextoMagia cm;
        cm.modo = personagem ? 1 : 2;
        cm.classe = e.classeFormula;
        cm.id = s.ID;
        cm.fracasso = e.fracasso;
        cm.beneficios = e.beneficios;
        p.memo = TextoMagia(e.registroMagia, cm, f);
    } else if (cod.tipo == Acoes::TTipoAcao::Lista) {
        const QVector<QStringList> &lista = f.Beneficios();
        // The position decoded from the id is an index into the benefits list as it stands now, so
        // it is checked before use.
        if (cod.posicao < 0 || cod.posicao >= lista.size()) {
            p.parcial = true;
            return p;
        }
        const QStringList &l = lista[cod.posicao];
        // Columns are read by position: 1 name, 2 benefits, 3 maximum, 4 time, 5 opportunity, 6
        // automation, 7 origin. A row that is too short gives empty texts.
        s.ACAO = l.value(1);
        s.MAX = l.value(3);
        s.OPORTUNIDADE = l.value(5);
        e.beneficios = l.value(2);
        s.TEMPO = l.value(4);
        s.AUTOMACAO = l.value(6);
        s.ORG = l.value(7);
        s.CD.clear();
        // Taken from the list's origin, before a stored row may replace ORG below; "TAL_184" gives
        // "184".
        const QString fonte = Uteis::DigitsOnly(s.ORG);
        // This owner's row in this campaign only, as the active test reads it.
        if (const auto ativo = f.Ativo(s.chaveDono, id, campanha)) {
            s.ACAO = ativo->acao;
            e.beneficios = ativo->beneficios;
            s.ORG = ativo->org;
        }
        // Eighteen digits fit in 64 bits whatever they are, while nineteen might overflow and read
        // as 0.
        const qint64 idFonte = fonte.isEmpty() ? 0 : fonte.left(18).toLongLong();
        // The table name comes from the literals in the branches below, and the id goes in as a
        // number.
        auto lidoDe = [&f, idFonte](const char *tabela) {
            Acoes::TConsultaLista c;
            c << QStringLiteral("Select ID_FON,PAGINA,DESCRICAO From ") + QString::fromLatin1(tabela) +
                     QStringLiteral(" Where ID = ");
            c.Valor(idFonte);
            return f.Local(c);
        };
        auto comFonte = [&f](const QString &registros) {
            const TLinha r(registros);
            return r["DESCRICAO"] + LinhaFonte(r["ID_FON"], r["PAGINA"], f);
        };
        const QString &o = s.ORG;
        QString desc;
        const QString mtt = QStringLiteral("<MTT>");
        if (o.contains(QLatin1String("TAL_"))) {
            // May set classeFormula to the class whose block was used, which the daily suffix and
            // the benefits evaluated later then follow.
            desc = TextoClasse(f.Talento(fonte, QStringLiteral("DESCRICAO")), f.Classes(), e.classeFormula);
            desc += LinhaFonte(f.Talento(fonte, QStringLiteral("ID_FON")), f.Talento(fonte, QStringLiteral("PAGINA")), f);
            // Must run before SemBlocos, because the variants are read from the very blocks that
            // it removes.
            if ((e.beneficios.contains(mtt) || desc.contains(mtt)) && !desc.isEmpty()) {
                p.mtt = ListaMTT(desc, e.beneficios, f);
                desc = p.mtt->resultado;
            }
            desc = SemBlocos(desc);
        } else if (o.contains(QLatin1String("ITM_"))) {
            desc = f.Item(fonte, QStringLiteral("DESCRICAO")) +
                   LinhaFonte(f.Item(fonte, QStringLiteral("ID_FON")), f.Item(fonte, QStringLiteral("PAGINA")), f);
        } else if (o.contains(QLatin1String("HAB_"))) {
            desc = comFonte(lidoDe("habilidades"));
        } else if (o.contains(QLatin1String("MAT_"))) {
            desc = comFonte(lidoDe("materiais"));
        } else if (o.contains(QLatin1String("DEF_")) || o.contains(QLatin1String("CAR_"))) {
            desc = comFonte(f.Caracteristica(idFonte));
        }
        p.memo = desc;
        // Covers the other origins; a feat that already has its list is not read again.
        if (!p.mtt && (e.beneficios.contains(mtt) || desc.contains(mtt)) && !desc.isEmpty())
            p.mtt = ListaMTT(desc, e.beneficios, f);
        // Reads the "<DIA>" formula from the benefits as loaded, ahead of their evaluation below,
        // and after the class has been settled.
        sufixo = SufixoDia(e.beneficios, s.ORG, fonte, daFicha, personagem, e.classeFormula, f);
    } else if (cod.tipo == Acoes::TTipoAcao::Regra || cod.tipo == Acoes::TTipoAcao::Bonus) {
        Acoes::TConsultaLista c;
        c << QStringLiteral("Select ACAO,ID_ACAO_RAIZ,OPORTUNIDADE,BENEFICIOS,ID_FON,PAGINA,TEMPO,DESCRICAO,MAX,CD,AUTOMACAO "
                            "From acoes Where ID = ");
        c.Valor(qint64(id));
        const TLinha r(f.Local(c));
        if (cod.tipo == Acoes::TTipoAcao::Bonus) {
            // Grants share id 50: the one picked is named by its own row.
            s.ACAO = item.acaoLinha.isEmpty() ? item.tagString : item.acaoLinha;
            e.idLinha = item.idLinha;
            e.nomeLinha = s.ACAO;
        } else {
            s.ACAO = r["ACAO"];
        }
        s.MAX = r["MAX"];
        s.CD = r["CD"];
        s.OPORTUNIDADE = r["OPORTUNIDADE"];
        e.beneficios = r["BENEFICIOS"];
        s.TEMPO = r["TEMPO"];
        s.AUTOMACAO = r["AUTOMACAO"];
        s.ID_ACAO_RAIZ = r["ID_ACAO_RAIZ"];
        s.ORG = QStringLiteral("AÇA_") + s.ID;
        p.memo = r["DESCRICAO"] + LinhaFonte(r["ID_FON"], r["PAGINA"], f);
    }

    // From here on the benefits are the evaluated text, which the condition, target and dice
    // checks below rely on.
    e.beneficios = f.Valor(e.beneficios, personagem ? 11 : 12, e.classeFormula);
    p.ativo = f.Ativo(s.chaveDono, id, campanha).has_value();
    // A spell not yet on has no name of its own: the list's name stands in.
    p.lbAcao = f.MudaTag(s.ACAO.isEmpty() ? item.nome : s.ACAO) + sufixo;
    p.lbInf2 = LinhaTempo(s.TEMPO, s.OPORTUNIDADE);
    p.automacao = Automacao(s.AUTOMACAO);
    // An action already on can only be switched off, so condition, dice and targets are hidden.
    // Returning here also leaves MAX as the raw text, with no choices built.
    if (p.ativo) {
        p.lbAtivar = QStringLiteral("Desativar");
        p.imgAtiva = 9;
        p.layCond = p.btnSort = p.layAlvos = false;
        p.layFich = true;
        return p;
    }
    p.lbAtivar = QStringLiteral("Ativar");
    p.imgAtiva = 2;
    const QString condicao = Acoes::Condicao(e.beneficios);
    e.rotuloCondicao = condicao.isEmpty() ? QString() : QStringLiteral("Condição: ") + condicao;
    const QList<TClasse> classes = personagem ? f.Classes() : QList<TClasse>();
    // Replaces the raw maximum with the finished list, so the value field shows exactly when there
    // is something to choose. An owner without classes passes class 0.
    s.MAX = ListaValores(s.MAX, personagem, classes.isEmpty() ? 0 : int(classes.first().id), e.classeFormula, f);
    if (!s.MAX.isEmpty())
        p.valores = ItensValores(s.MAX);
    p.layCond = !s.MAX.isEmpty();
    // These four actions start with a preselected value, taken from the tag as MudaTag resolves
    // it.
    static const struct {
        const char *id, *tag;
    } padroes[] = {{"299", "<PFE>"}, {"309", "<MAC>"}, {"311", "<LID>"}, {"326", "<PDA>"}};
    for (const auto &d : padroes)
        if (s.ID == QLatin1String(d.id))
            p.valorPadrao = f.MudaTag(QString::fromLatin1(d.tag));
    p.layAlvos = MostraAlvos(e.beneficios, s.ORG, campanha);
    p.layFala = s.ID == QLatin1String("123");
    // Needs the label built above, since a die in the condition is enough to show the button.
    p.btnSort = MostraDados(e.rotuloCondicao, e.beneficios);
    // Comes last so that it overrides the visibility worked out above.
    if (item.tag == Acoes::ItemBonusOuGrupo)
        p.layAlvos = p.layCond = p.layFich = false;
    return p;
}

}
