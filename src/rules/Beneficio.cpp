/*
 * Interprets benefit text and applies it to a character or a creature. Beneficio_ cuts a field at
 * "@" into statements, packs each into a Stmt and passes it to the character or creature branch,
 * whose handlers look for their own tags. A handler either writes a row through SetBEN or changes
 * the character, creature or tracker state directly. Much of what can be switched off goes through
 * camada, which keeps layers per owner and value in EstadoInterpretador, so that a "BC-" takes
 * back what a "BC" of the same origin added. IniciaCriatura sets the owner of those layers for a
 * creature, so it comes before the creature's statements.
 */
#include "Beneficio.h"

#include "BeneficioTexto.h"
#include "Beneficios.h"
#include "ClassesBeneficio.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "Especiais.h"
#include "Formulas.h"
#include "IBancoRegras.h"
#include "LeituraRegras.h"
#include "Listas.h"
#include "Numeros.h"
#include "RecordText.h"
#include "Sessao.h"
#include "Stores.h"
#include "TabelasRegras.h"
#include "Tags.h"
#include "TextosRegras.h"
#include "Texto.h"
#include "Trace.h"

#include <algorithm>
#include <cmath>

// One state for the whole process, built on first use. The layers, the marks of conditional
// entries and the current creature live here between calls, which is how a later "BC-" finds what
// an earlier "BC" did.
TEstadoInterpretador &EstadoInterpretador()
{
    static TEstadoInterpretador e;
    return e;
}

// Hooks that replace the default output. An unset alerta sends the text to the error buffer, and
// an unset gravaFicha writes through the in-memory sheet.
TLigacoesBeneficio &LigacoesBeneficio()
{
    static TLigacoesBeneficio l;
    return l;
}

namespace Uteis {

namespace {

// The three classes of a statement: "BF" is fixed and leaves nothing to undo, "BC" switches a
// conditional benefit on, and "BC-" switches it off again.
const QString BF = QStringLiteral("BF");
const QString BC = QStringLiteral("BC");
const QString BCm = QStringLiteral("BC-");

// The skills that "every Knowledge" (17) stands for.
const QStringList &conhecimentos()
{
    static const QStringList l = QStringLiteral("10,11,12,14,15,16,18,19,20,21,50").split(QLatin1Char(','));
    return l;
}

// The text stays in ProcAtual after the trace, and tamanho puts it in front of its error message,
// so it should tell which step was running.
void rastro(const QString &texto)
{
    ProcAtual() = texto;
    TraceProc();
}

void alerta(const QString &texto)
{
    const auto &f = LigacoesBeneficio().alerta;
    if (f)
        f(texto);
    else
        AppendError(texto);
}

// With the hook set, the hook does the whole job. Otherwise the value goes into the in-memory
// sheet before GravaFicha is called for the session's character.
void gravaFicha(const QString &secao, const QString &chave, const QString &valor)
{
    const auto &f = LigacoesBeneficio().gravaFicha;
    if (f) {
        f(secao, chave, valor);
        return;
    }
    MemIniOp(Doc::Ficha, QStringLiteral("G"), secao, chave, valor);
    GravaFicha(Sessao().vID_PER);
}

// The default decides how a caller treats text that is not a whole number: resistencias passes 10
// so that such text fails its "below 10" test, and most sums pass 0.
int inteiro(const QString &t, int padrao)
{
    bool ok = false;
    const int n = t.trimmed().toInt(&ok);
    return ok ? n : padrao;
}

// A speed in metres; what no table could hold counts 0.
double real(const QString &t)
{
    // A value of a million or more is dropped to 0, not cut to a limit, and so is an infinity or a
    // NaN, which would otherwise spread through each later sum and maximum.
    const double v = TextToFloat(t.trimmed(), 0);
    return std::isfinite(v) && std::fabs(v) < 1.0e6 ? v : 0;
}

QString numeroMov(double v)
{
    return FormatDecimal(QString(), QString(), v);
}

// A cell outside the table reads as empty, so callers may ask for cells that were not written yet.
QString celula(const QVector<QStringList> &t, int linha, int coluna)
{
    if (linha < 0 || linha >= t.size() || coluna < 0 || coluna >= t[linha].size())
        return QString();
    return t[linha][coluna];
}

// Grows the table as needed: row 3, column 4 on an empty table creates rows 0 to 3 and gives row 3
// five cells. Both indexes must be 0 or more, as there is no check here.
void poe(QVector<QStringList> &t, int linha, int coluna, const QString &v)
{
    while (t.size() <= linha)
        t.append(QStringList());
    while (t[linha].size() <= coluna)
        t[linha].append(QString());
    t[linha][coluna] = v;
}

// Applies one change to a value that conditional statements may take back. regra turns
// a value and an item into the new value; retira, when given, is the rule of a "BC-"
// that no "BC" of this origin preceded.
using Regra = std::function<QString(const QString &, const QString &)>;
// Keeps a base value and, over it, one item per active "BC", in the order they came. Taking an
// item out replays the rest, which works even for rules that cannot be reversed, such as a
// maximum. With base 0 and items 5 and 3 under "highest wins" the value is 5; removing the 5
// replays max(0, 3) and gives 3.
void camada(const QString &chave, QString &valor, const QString &classe, const QString &origem,
            const QString &item, const Regra &regra, const Regra &retira = {})
{
    using Camada = TEstadoInterpretador::Camada;
    auto &camadas = EstadoInterpretador().camadas;
    // Each entry keeps the value after it, so switching on and off the last is O(1).
    auto dobra = [&regra](Camada &c, qsizetype de) {
        QString v = de == 0 ? c.base : c.itens[de - 1].depois;
        for (qsizetype k = de; k < c.itens.size(); ++k)
            v = c.itens[k].depois = regra(v, c.itens[k].item);
        return v;
    };
    auto achada = camadas.find(chave);
    if (classe == BF) {
        // With no conditional layer the change goes straight into the value. Otherwise it belongs
        // under the layers: the base takes it and each item is folded again on top, because the
        // rule may give another result in another order.
        if (achada == camadas.end()) {
            valor = regra(valor, item);
        } else {
            achada->base = regra(achada->base, item);
            valor = dobra(*achada, 0);
        }
        return;
    }
    if (classe == BC) {
        // The base must be captured before the rule touches valor: it is what the value returns to
        // once the last item is gone.
        if (achada == camadas.end())
            achada = camadas.insert(chave, {valor, {}});
        valor = regra(valor, item);
        achada->itens.append({origem, item, valor});
        return;
    }
    if (classe != BCm)
        return;
    // The newest item with the same origin and text is preferred. Failing that, the newest of the
    // same origin goes, since a formula may give 4 at switch-off where it gave 3 at switch-on.
    qsizetype i = -1;
    if (achada != camadas.end()) {
        for (qsizetype k = achada->itens.size() - 1; k >= 0 && i < 0; --k)
            if (achada->itens[k].origem == origem && achada->itens[k].item == item)
                i = k;
        for (qsizetype k = achada->itens.size() - 1; k >= 0 && i < 0; --k)
            if (achada->itens[k].origem == origem)
                i = k;
    }
    // Nothing of this origin is on, so the value stays as it is unless the caller gave a rule for
    // this case.
    if (i < 0) {
        if (retira)
            valor = retira(valor, item);
        return;
    }
    // Items before i keep their stored results, so the replay starts at i. When no item is left
    // the replay returns the base, and the entry is erased so that the next "BC" captures a fresh
    // base.
    achada->itens.removeAt(i);
    valor = dobra(*achada, i);
    if (achada->itens.isEmpty())
        camadas.erase(achada);
}

// The same over a whole number.
void camadaInt(const QString &chave, int &valor, const QString &classe, const QString &origem, const QString &item,
               const std::function<int(int, const QString &)> &regra)
{
    // Layers store text, so the number goes through text both ways; text that is not a number
    // folds as 0.
    QString v = QString::number(valor);
    camada(chave, v, classe, origem, item,
           [&regra](const QString &a, const QString &i) { return QString::number(regra(inteiro(a, 0), i)); });
    valor = inteiro(v, 0);
}

// Rows of one column of a rules table, every value bound.
QStringList coluna(const QString &sql, const std::function<void(Sql::Comando &)> &liga = {})
{
    // A database failure is registered, not thrown. The caller then gets the rows read before it,
    // possibly none, and carries on.
    QStringList out;
    try {
        Sql::Comando q = Regras::Banco().Prepara(sql);
        if (liga)
            liga(q);
        while (q.step())
            out << RecordText::SqliteValue(q.handle(), 0);
    } catch (const Sql::Erro &e) {
        Regras::RegistraFalha(QStringLiteral("Beneficio: "), e);
    }
    return out;
}

// One statement being interpreted, with its arguments and what they decide.
struct Stmt {
    QString texto;
    // "M" and "MA" mean a creature, anything else the character. "A" and "MA" also send attack and
    // damage values to rows of the origin's own id.
    QString modo;
    QString classe;
    QString origem;
    int idClasse = 0;
    // Bonus type read from the statement; grava uses it unless the handler gives a code of its
    // own, as spell resistance and a creature's hit points do.
    QString tipoBonus;
    bool criatura = false;
    // First part of each layer key, so a creature and the character can hold layers of the same
    // value without mixing them.
    QString dono;
    // Mode handed to SetBEN: "M" for a creature even when the statement came as "MA", otherwise
    // the mode as it was given.
    QString modoSet;

    int modoFormula() const { return criatura ? 2 : 1; }
    QString valor(const QString &tag) const { return TagValue(tag, texto); }
    bool tem(const QString &tag) const { return HasTag(tag, texto); }
    QString avalia(const QString &formula) const
    {
        return QString::number(FormulaValue(formula, modoFormula(), idClasse));
    }
    void grava(const QString &tipo, const QString &id, const QString &v, const QString &codigo) const
    {
        SetBEN(tipo, id, classe, codigo, v, modoSet, origem, dono, idClasse);
    }
    void grava(const QString &tipo, const QString &id, const QString &v) const { grava(tipo, id, v, tipoBonus); }
    void semId(const QString &tag, const QString &elemento) const
    {
        // The element is cut to 80 characters to keep a long benefit text from flooding the trace.
        rastro(QStringLiteral("Uteis.Beneficio_ ") + tag + QStringLiteral(" sem id: ") + elemento.left(80));
    }
    // Hit points, regeneration, level and healing change tracker cells only when the call comes
    // from this form.
    bool noTracker() const { return Sessao().CallingFormName == QLatin1String("FrmINI"); }
    // Layers are kept per owner and per value.
    QString chave(const QString &nome) const { return dono + QLatin1Char('|') + nome; }
};

// ---- Rows ------------------------------------------------------------------------

void pericias(const Stmt &s)
{
    // Reads a list of skill elements. For a character an element can leave a choice phrase, a
    // class-skill mark or a bonus row; for a creature it becomes a single row.
    const QStringList elementos = ListElements(s.valor(TagBen::PRC), true);
    TEstadoPersonagem &p = EstadoPersonagem();
    for (const QString &e : elementos) {
        // One bad element is traced and skipped; the rest of the list is still applied.
        const IdValor iv = ReadIdValue(e);
        if (iv.id <= 0) {
            s.semId(TagBen::PRC, e);
            continue;
        }
        const QString id = QString::number(iv.id);
        // "(...)" names a specialty only on a skill that has them; elsewhere it is a note.
        const QString especialidade = ElementSpecialty(e);
        // Skill 17 is left out because it is expanded into other ids further down. The table
        // lookup comes last in the test, so it runs only for elements that carry a specialty text.
        const QString tag = !especialidade.isEmpty() && iv.id != 17 &&
                                    Regras::Nome(QStringLiteral("pericias"), QStringLiteral("SUBTIPO"), id).trimmed() ==
                                        QLatin1String("1")
                                ? SkillSpecialtyTag(especialidade)
                                : TagBen::PRC;
        // A creature's element stops here: the choice phrase, the "CLA" mark and the expansion of
        // 17 are for characters.
        if (s.criatura) {
            s.grava(tag, id, iv.valor);
            continue;
        }
        // The text between the parentheses becomes part of a sentence: "(Escolher 10)" gives "Pode
        // Escolher 10 em", then the skill's name and the closing words. Each sentence is a layer,
        // so switching one off leaves the others in place.
        const qsizetype esc = e.indexOf(QStringLiteral("(Escolher"));
        if (esc >= 0) {
            const qsizetype f = e.indexOf(QLatin1Char(')'), esc);
            const QString escolha = e.mid(esc + 1, f < 0 ? -1 : f - esc - 1);
            const QString nome = Regras::Nome(QStringLiteral("pericias"), QStringLiteral("PERICIA"), id);
            const QString frase = QStringLiteral("Pode ") + escolha + QStringLiteral(" em ") + nome +
                                  QStringLiteral(", em qualquer situação, ");
            camada(s.chave(QStringLiteral("escolher")), p.textoEscolher, s.classe, s.origem, frase,
                   [](const QString &t, const QString &f) { return t + f; });
        }
        // Skill 17 becomes eleven ids, and each gets its own class-skill mark or bonus row.
        const QStringList ids = iv.id == 17 ? conhecimentos() : QStringList{id};
        // "CLA" in place of a number marks a class skill. It goes into the sorted list and writes
        // no bonus row.
        if (iv.valor == QLatin1String("CLA")) {
            for (const QString &i : ids)
                camada(s.chave(QStringLiteral("pericias_classe")), p.periciasClasse, s.classe, s.origem, i,
                       [](const QString &l, const QString &x) { return ListInsertSorted(x, l); });
            continue;
        }
        // "(Escolher ...)" alone says nothing about the skill's total.
        if (iv.valor.trimmed().isEmpty())
            continue;
        for (const QString &i : ids)
            s.grava(tag, i, iv.valor);
    }
}

void periciasPorAtributo(const Stmt &s)
{
    QString v;
    QString atributo;
    bool todas = true;
    // The all-tests tag wins over the per-ability one and reaches each skill but 17.
    if (s.tem(TagBen::TT)) {
        v = s.avalia(s.valor(TagBen::TT));
    } else {
        const QString val = s.valor(TagBen::PRCATR);
        if (val.startsWith(QLatin1String("ALL"))) {
            // Position 4 is just past "ALL[", so "ALL[3]" leaves "3]" and the cut at the bracket
            // leaves the formula "3".
            const QString resto = val.mid(4);
            const qsizetype f = resto.indexOf(QLatin1Char(']'));
            v = s.avalia(f < 0 ? resto : resto.left(f));
        } else {
            // "DES[2]" splits into the ability "DES" and the formula "2", and the query below then
            // picks only the skills of that ability. Without a complete pair of brackets an empty
            // formula is evaluated.
            const qsizetype a = val.indexOf(QLatin1Char('['));
            const qsizetype f = a < 0 ? -1 : val.indexOf(QLatin1Char(']'), a + 1);
            v = s.avalia(a < 0 || f < 0 ? QString() : val.mid(a + 1, f - a - 1));
            atributo = a < 0 ? val : val.left(a);
            todas = false;
        }
    }
    const QStringList ids =
        todas ? coluna(QStringLiteral("SELECT ID FROM pericias WHERE ID <> 17 ORDER BY ID"))
              : coluna(QStringLiteral("SELECT ID FROM pericias WHERE ID <> 17 AND ATRIBUTO = ? ORDER BY ID"),
                       [&atributo](Sql::Comando &q) { q.bind(1, atributo); });
    for (const QString &id : ids)
        if (!id.isEmpty() && !v.isEmpty())
            s.grava(TagBen::PRC, id, v);
}

void acao(const Stmt &s)
{
    const QString val = s.valor(TagBen::ACA);
    const IdValor iv = ReadIdValue(val);
    if (iv.id <= 0) {
        s.semId(TagBen::ACA, val);
        return;
    }
    // The value is stored as written; no formula is evaluated for an action.
    s.grava(TagBen::ACA, QString::number(iv.id), iv.valor);
}

void atributos(const Stmt &s)
{
    // The order matters: the position in this array is also the ability index passed to the levels
    // form below.
    static const QString *const tags[] = {&TagBen::FOR, &TagBen::DES, &TagBen::CON,
                                          &TagBen::INT, &TagBen::SAB, &TagBen::CAR};
    for (int i = 0; i < 6; ++i) {
        const QString &tag = *tags[i];
        if (!s.tem(tag))
            continue;
        QString v = s.valor(tag);
        IFormNiveis *niveis = LigacoesBeneficio().niveis;
        // The permanent part goes to the levels form and only the rest to the row: 6 with a
        // permanent 2 adds 2 to the box and writes 4. Without that form the whole value goes to
        // the row.
        if (!s.criatura && s.tem(TagBen::PRM) && niveis) {
            const int p = TagInteger(TagBen::PRM, s.texto, 0);
            // Switched off, the permanent part goes back out of the box.
            const int sinal = s.classe == BCm ? -1 : 1;
            niveis->SetAjustePermanente(i, QString::number(inteiro(niveis->AjustePermanente(i), 0) + sinal * p));
            // The row's value is reduced the same way when switching off, so SetBEN gets the same
            // 4 that it got when switching on.
            v = QString::number(inteiro(v, 0) - p);
            niveis->AtrPerm(true);
        }
        s.grava(tag, QStringLiteral("1"), v);
    }
}

void resistencias(const Stmt &s)
{
    static const QString *const tags[] = {&TagBen::FORT, &TagBen::REF, &TagBen::VON};
    const bool tt = s.tem(TagBen::TT);
    for (const QString *t : tags) {
        QString v;
        if (s.criatura) {
            if (!s.tem(*t))
                continue;
            v = s.avalia(s.valor(*t));
        } else {
            if (!s.tem(*t) && !tt)
                continue;
            v = tt ? s.valor(TagBen::TT) : s.avalia(s.valor(*t));
        }
        // Values of 10 or more write no row: 9 goes through, 10 does not. Text that is not a
        // number takes the default of 10 and is dropped as well.
        if (inteiro(v, 10) < 10)
            s.grava(*t, QStringLiteral("1"), v);
    }
}

void todosTestes(const Stmt &s)
{
    const QString v = s.valor(TagBen::TT);
    // A character's skills and saves already had their rows from periciasPorAtributo and
    // resistencias, which ran earlier for the same statement, so only the ability tests are left.
    if (!s.criatura) {
        s.grava(TagBen::HAB, QStringLiteral("1"), v);
        return;
    }
    // For a creature resistencias skips a save without its own tag, so the saves of an all-tests
    // bonus are written here.
    for (const QString *t : {&TagBen::FORT, &TagBen::REF, &TagBen::VON, &TagBen::HAB})
        s.grava(*t, QStringLiteral("1"), v);
    for (const QString &id : coluna(QStringLiteral("SELECT ID FROM pericias ORDER BY ID")))
        s.grava(TagBen::PRC, id, v);
}

void classeArmadura(const Stmt &s)
{
    QString v;
    if (!s.criatura) {
        v = s.tem(TagBen::TT) ? s.valor(TagBen::TT) : s.valor(TagBen::CA);
        // The surprise marker may sit beside a number: "2[SUR]" switched on sets the flag and
        // leaves 2 as the bonus. The 5 removed below is the marker's length.
        const qsizetype sur = v.indexOf(QStringLiteral("[SUR]"));
        if (sur >= 0) {
            if (s.classe == BC)
                EstadoPersonagem().surpresa = true;
            else if (s.classe == BCm)
                EstadoPersonagem().surpresa = false;
            v.remove(sur, 5);
        }
    } else {
        v = s.valor(TagBen::CA);
        // For a creature the marker counts only when it is the whole value, so here it sets the
        // flag and leaves no bonus.
        if (v == QLatin1String("[SUR]")) {
            if (s.classe == BC)
                EstadoInterpretador().surpresaCriatura = true;
            else if (s.classe == BCm)
                EstadoInterpretador().surpresaCriatura = false;
            v.clear();
        }
    }
    // Zero, blank and text that is not a number write no row, so a marker alone changes just the
    // flag.
    if (inteiro(v, 0) != 0)
        s.grava(TagBen::CA, QStringLiteral("1"), v);
}

// Entry of the attack benefit list for this statement.
QString entradaAtaque(const Stmt &s)
{
    // The fixed tag is rewritten as the conditional one, so a fixed and a conditional statement
    // with otherwise equal text from one origin give the same entry and are recognised as
    // duplicates.
    QString d = s.texto;
    d.replace(TagBen::BF, TagBen::BC);
    return QStringLiteral("<ORG>") + s.origem + QStringLiteral("</ORG><BENEFICIOS>") + d +
           QStringLiteral("</BENEFICIOS>,");
}

void listaAtaque(const Stmt &s)
{
    QString &lista = EstadoPersonagem().beneficiosAtaque;
    const QString entrada = entradaAtaque(s);
    // Records which entries came from a "BC". A fixed entry is not recorded, so a "BC-" with the
    // same text cannot take it out.
    QStringList &cond = EstadoInterpretador().entradasAtaqueCondicionais;
    if (s.classe == BCm) {
        // Only what a "BC" of the same text put there goes.
        if (cond.removeOne(entrada)) {
            const qsizetype p = lista.indexOf(entrada);
            if (p >= 0)
                lista.remove(p, entrada.size());
        }
        return;
    }
    // A repeated entry adds nothing. If a fixed benefit already put it there, the "BC" is not
    // recorded either, and its "BC-" leaves the fixed entry in place.
    if (lista.contains(entrada))
        return;
    lista += entrada;
    if (s.classe == BC)
        cond << entrada;
}

void ataqueDano(const Stmt &s, const QString &tag)
{
    QString v = s.valor(tag);
    // "DB" adds nothing to the damage itself, so its value becomes 0. Each "BC" raises the
    // multiplier by one, from 1 to 2 and then to 3, and it is kept from falling below 1.
    if (tag == TagBen::DN && v == QLatin1String("DB")) {
        v = QStringLiteral("0");
        double &m = EstadoPersonagem().multiplicadorDano;
        m = s.classe == BC ? m + 1 : std::max(1.0, m - 1);
    }
    // Three routes follow: an action's own mode writes a row under the id in the origin, a
    // character's fixed bonus joins the attack list, and the rest becomes a general row with id
    // "1".
    const bool hora = s.modo == (s.criatura ? QLatin1String("MA") : QLatin1String("A"));
    if (hora) {
        const int id = OriginId(s.origem);
        if (id <= 0) {
            s.semId(tag, s.origem);
            return;
        }
        s.grava(tag == TagBen::AC ? TagBen::AAC : TagBen::ADN, QString::number(id), v);
    } else if (!s.criatura && s.classe == BF) {
        listaAtaque(s);
    } else {
        s.grava(tag, QStringLiteral("1"), v);
    }
}

void criticos(const Stmt &s, const QString &tag)
{
    // The formula is evaluated first, so one that comes to zero or less reaches neither the attack
    // list nor a row.
    const QString v = s.avalia(s.valor(tag));
    if (inteiro(v, 10) <= 0)
        return;
    if (!s.criatura && s.classe == BF)
        listaAtaque(s);
    else
        s.grava(tag, QStringLiteral("1"), v);
}

// ---- Character state -------------------------------------------------------------

void magias(const Stmt &s)
{
    for (const QString &e : ListElements(s.valor(TagBen::MAG))) {
        const int id = WholeId(e);
        if (id <= 0) {
            s.semId(TagBen::MAG, e);
            continue;
        }
        // Each spell id is an item of its own, so a "BC-" naming two spells takes both back one by
        // one, and spells from other origins stay.
        camada(s.chave(QStringLiteral("magias")), EstadoPersonagem().magiasConcedidas, s.classe, s.origem,
               QString::number(id), [](const QString &l, const QString &x) { return ListInsertSorted(x, l); });
    }
}

void reservas(const Stmt &s)
{
    TEstadoPersonagem &p = EstadoPersonagem();
    const struct {
        const QString *tag;
        int *reserva;
        const char *chave;
    } pools[] = {{&TagBen::PFE, &p.PFE, "PFE"}, {&TagBen::PDA, &p.PDA, "PDA"},
                 {&TagBen::MAC, &p.MAC, "MAC"}, {&TagBen::DEP, &p.DEP, "DEP"}};
    for (const auto &r : pools) {
        if (!s.tem(*r.tag))
            continue;
        const QString n = QString::number(TagInteger(*r.tag, s.texto, 0));
        // A negative amount is added to the pool; any other amount replaces it. From 3, a "BC" of
        // 5 gives 5 and a "BC" of -2 then gives 3. Switching the 5 off replays 3 - 2 and leaves 1.
        camadaInt(s.chave(QString::fromLatin1(r.chave)), *r.reserva, s.classe, s.origem, n,
                  [](int atual, const QString &i) {
                      const int v = inteiro(i, 0);
                      return v < 0 ? atual + v : v;
                  });
        // Written for each class of statement, so the stored sheet follows the pool at once.
        gravaFicha(QStringLiteral("Persona"), QString::fromLatin1(r.chave), QString::number(*r.reserva));
    }
}

void lideranca(const Stmt &s)
{
    TEstadoPersonagem &p = EstadoPersonagem();
    const QString n = QString::number(TagInteger(TagBen::LID, s.texto, 0));
    // LID holds only the adjustment. To reach a score of 10 at level 6 with a Charisma modifier of
    // 2 it becomes 10 - 6 - 2 = 2. A replay uses the level and Charisma of that moment, not those
    // at switch-on.
    camadaInt(s.chave(QStringLiteral("LID")), p.LID, s.classe, s.origem, n, [](int atual, const QString &i) {
        const int v = inteiro(i, 0);
        if (v < 0)
            return atual + v;
        const TPersonagemRegras &r = PersonagemRegras();
        // The score becomes v: level + Charisma modifier + adjustment.
        return v - r.nivel - AbilityModifier(r.atributos[5]);
    });
    gravaFicha(QStringLiteral("Persona"), QStringLiteral("LID"), QString::number(p.LID));
}

// A tracker cell raised by v ("BF", "BC") or lowered by it, never below 0.
void celulaTracker(const Stmt &s, int coluna, int v)
{
    IGradeIniciativa *g = EstadoBeneficios().grade;
    // Unlike cura, this accepts only the target row and does not fall back on the selected one.
    // Row 0 is refused along with anything past the end.
    const int linha = g ? g->TargetRow() : -1;
    if (!g || linha < 1 || linha >= g->RowCount()) {
        rastro(QStringLiteral("Uteis.Beneficio_ sem linha alvo no tracker"));
        return;
    }
    const int atual = inteiro(g->Cell(coluna, linha), 0);
    // A cell that is not a number counts as 0. Taking 5 back from a cell that now holds 3 leaves
    // 0, not -2.
    const int novo = s.classe == BCm ? std::max(atual - v, 0) : atual + v;
    g->SetCell(coluna, linha, QString::number(novo));
}

void pontosVida(const Stmt &s)
{
    // In the tracker a creature's hit points change a grid cell; elsewhere they become a benefit
    // row, written with the untyped code instead of the statement's own type.
    if (s.criatura) {
        if (s.noTracker())
            celulaTracker(s, ColunaGrade::PVT, FormulaValue(s.valor(TagBen::PV), 2, s.idClasse));
        else
            s.grava(TagBen::PV, QStringLiteral("1"), s.avalia(s.valor(TagBen::PV)), TagBen::SemTipo);
        return;
    }
    const int v = FormulaValue(s.valor(TagBen::PV), 1, s.idClasse);
    TPontosVida &pv = EstadoBeneficios().pv;
    // Fixed points go to PV_BF and conditional ones to the temporary pool. Temporary points may be
    // partly gone by switch-off, so that pool stops at 0.
    if (s.classe == BF) {
        pv.PV_BF += v;
    } else if (s.classe == BCm) {
        pv.PV_TMP = std::max(pv.PV_TMP - v, 0);
        gravaFicha(QStringLiteral("Grupo"), QStringLiteral("PV_TMP"), QString::number(pv.PV_TMP));
    } else {
        pv.PV_TMP += v;
        if (!EstadoPersonagem().fichaAlterada)
            gravaFicha(QStringLiteral("Grupo"), QStringLiteral("PV_TMP"), QString::number(pv.PV_TMP));
    }
    // The maximum is rebuilt from its parts instead of adjusted, so repeated calls cannot drift.
    // With PV_BF 5, PV_DD 30, PV_CON 10, PV_TMP 4 and deslocamentoNegativo -1 it is 49 - 5 = 44; a
    // PV_DN of 12 then leaves 32.
    pv.PV_MAX = pv.PV_BF + pv.PV_DD + pv.PV_CON + pv.PV_TMP + 5 * EstadoPersonagem().deslocamentoNegativo;
    pv.PV_ATU = pv.PV_MAX - pv.PV_DN;
    // The totals are updated even when no sheet is attached; only the display is skipped.
    if (IFichaPV *f = EstadoBeneficios().ficha)
        f->MostraPV(QString::number(pv.PV_ATU) + QLatin1Char('/') + QString::number(pv.PV_MAX));
    rastro(QStringLiteral(" Bônus %1 de %2 no PV PV_MAX=%3 PV_ATU=%4 PV_TMP=%5 PV_DD=%6 PV_BF=%7 PV_CON=%8 PV_DN=%9")
               .arg(s.classe)
               .arg(v)
               .arg(pv.PV_MAX)
               .arg(pv.PV_ATU)
               .arg(pv.PV_TMP)
               .arg(pv.PV_DD)
               .arg(pv.PV_BF)
               .arg(pv.PV_CON)
               .arg(pv.PV_DN));
}

void regeneracao(const Stmt &s)
{
    if (s.criatura) {
        // Outside the tracker a creature's regeneration changes nothing.
        if (s.noTracker())
            celulaTracker(s, ColunaGrade::RCA, FormulaValue(s.valor(TagBen::RCA), 2, s.idClasse));
        return;
    }
    const QString v = s.avalia(s.valor(TagBen::RCA));
    QString r = QString::number(EstadoPersonagem().regeneracao);
    // The highest amount wins instead of a sum: 5 and 3 give 5, and switching the 5 off leaves 3.
    // If this origin has no layer, a "BC-" subtracts its amount instead, stopping at 0.
    camada(
        s.chave(QStringLiteral("RCA")), r, s.classe, s.origem, v,
        [](const QString &a, const QString &i) { return QString::number(std::max(inteiro(a, 0), inteiro(i, 0))); },
        [](const QString &a, const QString &i) { return QString::number(std::max(inteiro(a, 0) - inteiro(i, 0), 0)); });
    EstadoPersonagem().regeneracao = inteiro(r, 0);
}

void cura(const Stmt &s)
{
    // The row the effect is applied to; the selected one where the caller names none.
    IGradeIniciativa *g = EstadoBeneficios().grade;
    const int linha = g ? (g->TargetRow() > 0 ? g->TargetRow() : g->CurrentRow()) : -1;
    if (!g || linha < 1 || linha >= g->RowCount())
        return;
    // Takes the part before a slash, so "12/30" reads as 12. A cell that is not a number counts as
    // 1.
    const auto num = [](const QString &t) {
        const qsizetype b = t.indexOf(QLatin1Char('/'));
        return inteiro(b < 0 ? t : t.left(b), 1);
    };
    const int a = num(g->Cell(ColunaGrade::PV, linha));
    const int b = num(g->Cell(ColunaGrade::PVO, linha));
    const int v = TagInteger(TagBen::CUR, s.texto, 1);
    // The column holds the maximum hit points: one number, never a growing list.
    g->SetCell(ColunaGrade::PVO, linha, QString::number(std::max(a + v, b)));
}

void metamagia(const Stmt &s)
{
    // A metamagic adjustment exists only while switched on, so a fixed statement has no effect
    // here.
    if (s.classe == BF)
        return;
    const int id = OriginId(s.origem);
    if (id <= 0) {
        s.semId(TagBen::ENM, s.origem);
        return;
    }
    TEstadoPersonagem &p = EstadoPersonagem();
    // The adjustment is a plain running sum that stops at 0, not a layer; the id from the origin
    // goes into or out of the active list along with it.
    const int n = TagInteger(TagBen::ENM, s.texto, 0);
    if (s.classe == BC) {
        p.ajusteMetamagia = std::max(p.ajusteMetamagia + n, 0);
        p.metamagiasAtivas = ListInsertSorted(QString::number(id), p.metamagiasAtivas);
    } else {
        p.ajusteMetamagia = std::max(p.ajusteMetamagia - n, 0);
        p.metamagiasAtivas = ListRemove(QString::number(id), p.metamagiasAtivas);
    }
}

}

namespace {

void apagaCamadas(const QString &dono)
{
    auto &c = EstadoInterpretador().camadas;
    // The separator is part of the prefix, so an owner "X_1" does not also match the keys of
    // "X_12".
    const QString prefixo = dono + QLatin1Char('|');
    for (auto i = c.begin(); i != c.end();)
        i = i.key().startsWith(prefixo) ? c.erase(i) : std::next(i);
}

}

// Drops the character's bookkeeping but leaves the values it describes. Whatever a value holds
// afterwards becomes the base of its next "BC", so the values have to be reset together with this.
void LimpaBeneficiosPersonagem()
{
    TEstadoInterpretador &e = EstadoInterpretador();
    // Character keys are "PDJ_" and "FRM_" keys; the creature's stay.
    auto &c = e.camadas;
    // With no creature loaded each layer goes. Erasing yields the next position, so the loop must
    // not advance again after it.
    for (auto i = c.begin(); i != c.end();)
        i = !e.donoCriatura.isEmpty() && i.key().startsWith(e.donoCriatura + QLatin1Char('|')) ? std::next(i)
                                                                                             : c.erase(i);
    // These lists say which attack entries, special attacks and class rows a "BC" changed. Kept
    // past a reset, they would make a later "BC-" act on entries and rows that are no longer the
    // same.
    e.entradasAtaqueCondicionais.clear();
    e.ataquesEspeciais.clear();
    e.penalidades.clear();
    e.profundidade = 0;
}

void IniciaCriatura(const QString &dono)
{
    TEstadoInterpretador &e = EstadoInterpretador();
    // The layers of the previous creature and of the new owner both go, so loading the same
    // creature again starts without leftovers.
    if (!e.donoCriatura.isEmpty())
        apagaCamadas(e.donoCriatura);
    apagaCamadas(dono);
    e.donoCriatura = dono;
    e.reducaoDanoCriatura.clear();
    // Movement uses rows 2 (fixed) and 3 (conditional) and columns up to 5, which is what four
    // rows of six cells hold.
    e.movimentoCriatura = QVector<QStringList>(4, QStringList(6));
    e.surpresaCriatura = false;
}

// Merges one value into a comma-separated list of "amount/kind" entries and returns the new list;
// a value that cannot be read returns the list unchanged. For one kind the higher amount stays, so
// an earlier, lower amount cannot be worked out from the result.
QString MergeDamageReduction(const QString &texto, const QString &valor, bool personagem)
{
    QString v = valor.trimmed();
    v.replace(QStringLiteral("//"), QStringLiteral("/"));
    if (v.isEmpty())
        return texto;
    const qsizetype barra = v.indexOf(QLatin1Char('/'));
    if (barra < 0) {
        // A bare number raises every entry of a character; a creature's stays as it is.
        bool ok = false;
        const int n = v.toInt(&ok);
        if (!ok || !personagem || texto.trimmed().isEmpty())
            return texto;
        // Adding 2 to "5/magic,3/-" gives "7/magic,5/-". An entry with no readable amount before
        // its slash is left alone.
        QStringList entradas = texto.split(QLatin1Char(','));
        for (QString &e : entradas) {
            const qsizetype b = e.indexOf(QLatin1Char('/'));
            bool okE = false;
            const int q = (b < 0 ? QString() : e.left(b)).trimmed().toInt(&okE);
            if (okE)
                e = QString::number(q + n) + e.mid(b);
        }
        return entradas.join(QLatin1Char(','));
    }
    bool ok = false;
    const int quantia = v.left(barra).trimmed().toInt(&ok);
    // An entry is an amount and a kind; anything else would not read back.
    if (!ok || barra + 1 >= v.size() || v.contains(QLatin1Char(',')))
        return texto;
    if (texto.trimmed().isEmpty() || texto.compare(v, Qt::CaseInsensitive) == 0)
        return v;
    // The slash stays in the kind, so the search looks for "/magic" and not for the bare word.
    const QString tipo = v.mid(barra);
    QStringList entradas = texto.split(QLatin1Char(','));
    for (const QString &e : entradas)
        if (e.trimmed().compare(v, Qt::CaseInsensitive) == 0)
            return texto;
    if (!texto.contains(tipo, Qt::CaseInsensitive))
        return texto + QLatin1Char(',') + v;
    // With "5/magic,10/silver", a new "8/magic" gives "8/magic,10/silver", while "3/magic" changes
    // nothing.
    for (QString &e : entradas) {
        if (!e.contains(tipo, Qt::CaseInsensitive))
            continue;
        const qsizetype b = e.indexOf(QLatin1Char('/'));
        const int atual = (b < 0 ? e : e.left(b)).trimmed().toInt();
        if (quantia > atual)
            e = v;
    }
    // Several entries may have been replaced by the same value, which would then be listed more
    // than once.
    entradas.removeDuplicates();
    return entradas.join(QLatin1Char(','));
}

namespace {

void reducaoDano(const Stmt &s)
{
    QString &texto = s.criatura ? EstadoInterpretador().reducaoDanoCriatura : EstadoPersonagem().reducaoDano;
    const bool personagem = !s.criatura;
    // A merge can lose the lower amount, so switching off relies on the layers: the remaining
    // items are merged again from the base.
    camada(s.chave(QStringLiteral("RD")), texto, s.classe, s.origem, s.valor(TagBen::RD),
           [personagem](const QString &t, const QString &v) { return MergeDamageReduction(t, v, personagem); });
}

void elemento(const Stmt &s)
{
    const QString ele = s.valor(TagBen::ELE);
    if (ele.trimmed().isEmpty())
        return;
    // Drops the first opening and closing bracket and evaluates the rest, so "[3]" gives "3".
    auto limpa = [&s](QString v) {
        const qsizetype a = v.indexOf(QLatin1Char('['));
        if (a >= 0)
            v.remove(a, 1);
        const qsizetype f = v.indexOf(QLatin1Char(']'));
        if (f >= 0)
            v.remove(f, 1);
        return s.avalia(v);
    };
    Tabela &t = EstadoPersonagem().modificadoresElemento;
    if (s.classe == BCm) {
        // Emptied, not removed: the rows after it keep their places.
        for (QStringList &l : t)
            if (l.value(ColElemento::Origem) == s.origem)
                l = QStringList(l.size());
        return;
    }
    // An origin holds at most one live row, so a repeat adds nothing. A row blanked by a "BC-" no
    // longer carries its origin, and switching on again appends a new one.
    for (const QStringList &l : t)
        if (l.value(ColElemento::Origem) == s.origem)
            return;
    t.append({limpa(s.valor(TagBen::NC)), limpa(s.valor(TagBen::CD)), ele, s.origem,
              s.tem(TagBen::BF) ? BF : BC});
}

// Id of a dados.tipo row by its name; 0 when none.
int idTipo(const QString &nome)
{
    const QStringList l = coluna(QStringLiteral("SELECT ID FROM tipo WHERE NOME = ?"),
                                 [&nome](Sql::Comando &q) { q.bind(1, nome); });
    return l.isEmpty() ? 0 : inteiro(l.first(), 0);
}

// Layers the dados.tipo row whose id `tag` holds onto `valor` (a bad id is reported and
// layers nothing); `junta` folds the row's name into the text, unless it is already there.
void camadaTipo(const Stmt &s, const QString &tag, const QString &chave, QString &valor, const Regra &junta)
{
    const int id = WholeId(s.valor(tag));
    if (id <= 0) {
        s.semId(tag, s.valor(tag));
        return;
    }
    // The layer's item is the row's id, not its name, so a "BC-" finds its item whatever the text
    // shows by then.
    camada(s.chave(chave), valor, s.classe, s.origem, QString::number(id),
           [&junta](const QString &atual, const QString &i) {
               // The text stays as it is when it is already just this row's name, or when the id
               // has no name in the table.
               if (idTipo(atual) == inteiro(i, 0))
                   return atual;
               const QString nome = Regras::Nome(QStringLiteral("tipo"), QStringLiteral("NOME"), i);
               return nome.isEmpty() ? atual : junta(atual, nome);
           });
}

void tipoCriatura(const Stmt &s)
{
    TEstadoPersonagem &p = EstadoPersonagem();
    // When idModelo contains a digit the creature type is left alone, for switching off as well as
    // on.
    if (!DigitsOnly(p.idModelo).isEmpty())
        return;
    // A new type replaces the old one, whereas subtipo adds its name to the list after a comma.
    camadaTipo(s, TagBen::CTP, QStringLiteral("CTP"), p.tipoCriatura,
               [](const QString &, const QString &nome) { return nome; });
}

void subtipo(const Stmt &s)
{
    camadaTipo(s, TagBen::CST, QStringLiteral("CST"), EstadoPersonagem().subtiposCriatura,
               [](const QString &atual, const QString &nome) {
                   return atual.isEmpty() ? nome : atual + QLatin1Char(',') + nome;
               });
}

// Movement cells of one kind: fixed, conditional and applied origins (row -1: none).
struct CelulasMov {
    int fl, fc, cl, cc, ol, oc;
};

void deslocamento(const Stmt &s)
{
    const QString val = s.valor(TagBen::MOV);
    const qsizetype a = val.indexOf(QLatin1Char('['));
    // The kind stands before the bracket: "2[6]" is kind 2 with an amount of 6. A missing or
    // unreadable kind becomes 9, which the range check rejects.
    const int tipo = inteiro(a < 0 ? val : val.left(a), 9);
    if (tipo < 0 || tipo > 4)
        return;
    QVector<QStringList> &t = s.criatura ? EstadoInterpretador().movimentoCriatura : PersonagemRegras().movimento;
    // Indexed by kind: for a character, kind 0 keeps its fixed speed in row 2, its conditional
    // speed in row 3 and its origins in row 5, all in column 0. Creatures and kind 4 have no
    // origins cell, so a repeat is not caught for them.
    static const CelulasMov pdj[] = {{2, 0, 3, 0, 5, 0}, {2, 2, 3, 2, 5, 2}, {6, 2, 6, 2, 5, 4},
                                     {2, 1, 3, 1, 5, 1}, {2, 3, 3, 3, -1, -1}};
    static const CelulasMov cri[] = {{2, 0, 3, 0, -1, -1}, {2, 2, 3, 2, -1, -1}, {2, 5, 3, 5, -1, -1},
                                     {2, 1, 3, 1, -1, -1}, {2, 3, 3, 3, -1, -1}};
    const CelulasMov c = s.criatura ? cri[tipo] : pdj[tipo];
    // Burrow of a character has one cell for both: its conditional part is kept apart.
    const bool mesmaCelula = c.fl == c.cl && c.fc == c.cc;

    QString v = val;
    const QString cond = celula(t, c.cl, c.cc);
    // For kind 4, "[MOV]" means the conditional speed of kind 0. This must come before the general
    // replacement below, which would put in kind 4's own speed. With kind 0 at 9, "4[MOV]" becomes
    // "4[9]".
    if (tipo == 4)
        v.replace(QStringLiteral("[MOV]"), QLatin1Char('[') + celula(t, 3, 0) + QLatin1Char(']'), Qt::CaseInsensitive);
    v.replace(QStringLiteral("MOV"), cond, Qt::CaseInsensitive);
    const qsizetype ab = v.indexOf(QLatin1Char('['));
    const qsizetype fe = ab < 0 ? -1 : v.indexOf(QLatin1Char(']'), ab + 1);
    const QString formula = ab < 0 ? QString() : v.mid(ab + 1, fe < 0 ? -1 : fe - ab - 1);
    const double quantia = real(ValorVariavel(formula, s.modoFormula(), s.idClasse, 0));

    // The comma ends each origin in the list, so "TAL_1," is not found inside "TAL_12,".
    const QString marca = s.origem + QLatin1Char(',');
    QString origens = c.ol < 0 ? QString() : celula(t, c.ol, c.oc);
    // An origin already applied to this speed is not counted again when its statement is read a
    // second time.
    if (c.ol >= 0 && s.classe != BCm && origens.contains(marca))
        return;

    const QString nome = QStringLiteral("MOV") + QString::number(tipo);
    auto &camadas = EstadoInterpretador().camadas;
    const QString chaveCond = s.chave(nome);
    if (s.classe == BF) {
        if (mesmaCelula && camadas.contains(chaveCond)) {
            // The fixed part grows under the conditional one.
            auto &cam = camadas[chaveCond];
            // With a base of 3 and a conditional 6 the shared cell shows 9. A fixed 3 raises the
            // base to 6 and the cell to 12, and the base is what remains once the conditional part
            // is off.
            cam.base = numeroMov(real(cam.base) + quantia);
            double maior = 0;
            for (const auto &i : cam.itens)
                maior = std::max(maior, real(i.item));
            poe(t, c.fl, c.fc, numeroMov(real(cam.base) + maior));
        } else {
            poe(t, c.fl, c.fc, numeroMov(real(celula(t, c.fl, c.fc)) + quantia));
        }
    } else {
        QString celulaCond = celula(t, c.cl, c.cc);
        const bool ativa = camadas.contains(chaveCond);
        bool daOrigem = false;
        if (ativa)
            for (const auto &i : camadas[chaveCond].itens)
                daOrigem |= i.origem == s.origem;
        if (s.classe == BCm && !daOrigem) {
            // Nothing of this origin is on: the others stay as they are.
        } else {
            // In separate cells the highest conditional speed wins. In a shared cell the rule
            // leaves the text alone, so that the layer's base stays the fixed part, and the
            // conditional amount is added just below.
            camada(chaveCond, celulaCond, s.classe, s.origem, numeroMov(quantia),
                   [mesmaCelula](const QString &atual, const QString &i) {
                       return mesmaCelula ? atual : numeroMov(std::max(real(atual), real(i)));
                   });
            if (mesmaCelula) {
                double maior = 0;
                bool alguma = false;
                if (camadas.contains(chaveCond))
                    for (const auto &i : camadas[chaveCond].itens) {
                        maior = std::max(maior, real(i.item));
                        alguma = true;
                    }
                // Fixed part plus the largest conditional amount: base 3 with 6 and 9 active gives
                // 12, and without the 9 it gives 9. With no item left, camada has already returned
                // the base.
                celulaCond = alguma ? numeroMov(real(camadas[chaveCond].base) + maior) : celulaCond;
            }
            poe(t, c.cl, c.cc, celulaCond);
        }
    }
    if (c.ol >= 0) {
        if (s.classe == BCm) {
            const qsizetype p = origens.indexOf(marca);
            if (p >= 0)
                origens.remove(p, marca.size());
        } else {
            origens += marca;
        }
        poe(t, c.ol, c.oc, origens);
    }
}

void manobra(const Stmt &s)
{
    QString v = s.valor(TagBen::VTP);
    const qsizetype f = v.indexOf(QLatin1Char(']'));
    if (f >= 0)
        v = v.left(f);
    QVector<QStringList> &t = s.criatura ? EstadoInterpretador().movimentoCriatura : PersonagemRegras().movimento;
    const QString fixo = celula(t, 2, 4);
    // A fixed maneuverability goes into both cells, so the conditional one starts from the new
    // fixed value.
    if (s.classe == BF) {
        const QString n = ManeuverabilityName(fixo, v, 0);
        poe(t, 2, 4, n);
        poe(t, 3, 4, n);
        return;
    }
    QString atual = celula(t, 3, 4);
    // Each item is worked out from the fixed cell and ignores the layer before it, so the last
    // active statement decides. A "BC-" with no layer of its origin returns to the fixed value.
    camada(
        s.chave(QStringLiteral("VTP")), atual, s.classe, s.origem, v,
        [&t](const QString &, const QString &i) { return ManeuverabilityName(celula(t, 2, 4), i, 0); },
        [&t](const QString &, const QString &) { return celula(t, 2, 4); });
    poe(t, 3, 4, atual);
}

void talento(const Stmt &s)
{
    const QString val = s.valor(TagBen::TAL);
    const qsizetype a = val.indexOf(QLatin1Char('['));
    const int idN = WholeId(a < 0 ? val : val.left(a));
    if (idN <= 0) {
        s.semId(TagBen::TAL, val);
        return;
    }
    const QString id = QString::number(idN);
    TEstadoPersonagem &p = EstadoPersonagem();
    Tabela &t = p.talentos;
    // Empty brackets after the id grant the feat itself. Other contents, "[CDn]" or "[BONn]", only
    // change rows the character already has.
    if (val.contains(QStringLiteral("[]"))) {
        // A grant is made only by a fixed benefit; switching something on or off neither adds nor
        // removes a feat.
        if (s.classe != BF)
            return;
        const QString nome = FeatLookup(id, QStringLiteral("TALENTO"), QString());
        if (nome.isEmpty() || nome == QLatin1String("#")) {
            s.semId(TagBen::TAL, val);
            return;
        }
        // A grant seen again (a recomputation, or a feat that grants itself) adds nothing.
        for (qsizetype r = 1; r < t.size(); ++r)
            if (t[r].value(ColTalento::Id) == id && t[r].value(ColTalento::Origem) == s.origem)
                return;
        p.PerAllTal = ListInsertSorted(id, p.PerAllTal);
        const qsizetype nova = t.size();
        // The new row takes the level value of the last row, or "1" when there is no feat row yet.
        const QString dv = nova <= 1 ? QStringLiteral("1") : t[nova - 1].value(ColTalento::DV);
        const QString texto = ClassFeatureText(id, QString(), s.origem);
        const QString textoClasse = texto == QLatin1String("#") ? QString() : texto;
        t.append({id, s.origem, nome, QString(), QStringLiteral("S"), QString(), dv, textoClasse, QString(),
                  QString()});
        // A blank text has nothing to apply, and a text with "[D+" or "[D-" is stored in the row
        // but not interpreted here.
        if (textoClasse.trimmed().isEmpty() || textoClasse.contains(QStringLiteral("[D+")) ||
            textoClasse.contains(QStringLiteral("[D-")))
            return;
        // A text without a conditional tag is applied at once as fixed, with the granted feat as
        // its origin. One that has the tag is registered instead, so that it can be switched on
        // and off.
        if (!textoClasse.contains(TagBen::BC)) {
            TEstadoInterpretador &ei = EstadoInterpretador();
            // A granted feat may grant another, and so on. The duplicate check stops a feat that
            // comes back with the same origin; this limit stops long chains at eight nested
            // grants.
            if (ei.profundidade >= 8) {
                rastro(QStringLiteral("Uteis.Beneficio_ talentos concedidos em excesso: ") + id);
                return;
            }
            ++ei.profundidade;
            Beneficio_(textoClasse, QStringLiteral("P"), BF, QStringLiteral("TAL_") + id, 0);
            --ei.profundidade;
        } else {
            const auto col = [&id](const char *c) { return FeatLookup(id, QString::fromLatin1(c), QString()); };
            BenefitRegistry(col("ID_ACAO"), nome, textoClasse, col("MAX"), col("TEMPO"), col("OPORTUNIDADE"),
                            col("AUTOMACAO"), QStringLiteral("TAL_") + id);
        }
        return;
    }
    // "[CDn]": the feat's difficulty bonus (column 8) grows by n; "[BONn]": its own bonus
    // (column 7) does. Both shrink again when switched off.
    const int sinal = s.classe == BCm ? -1 : 1;
    // Reads the formula from the given position to the next closing bracket: for "[CD2]" it starts
    // three characters in and gets 2.
    const auto parcela = [&val, &s](qsizetype inicio) {
        const qsizetype f = val.indexOf(QLatin1Char(']'), inicio);
        return FormulaValue(val.mid(inicio, f < 0 ? -1 : f - inicio), 1, s.idClasse);
    };
    if (const qsizetype cd = val.indexOf(QStringLiteral("[CD")); cd >= 0) {
        const int n = parcela(cd + 3);
        // Each row of this feat is changed, because the same feat can be listed under several
        // origins.
        for (qsizetype r = 1; r < t.size(); ++r) {
            if (t[r].value(ColTalento::Id) != id)
                continue;
            const int atual = inteiro(t[r].value(ColTalento::Extra), 0);
            const int novo = atual + sinal * n;
            // A zero is stored as a blank, so 2 added and later taken away leaves the cell as it
            // was.
            poe(t, int(r), ColTalento::Extra, novo == 0 ? QString() : QString::number(novo));
        }
    }
    if (const qsizetype bon = val.indexOf(QStringLiteral("BON")); bon >= 0) {
        const int n = parcela(bon + 3);
        for (qsizetype r = 1; r < t.size(); ++r) {
            if (t[r].value(ColTalento::Id) != id)
                continue;
            // Column 7 is the feat's benefit text until the gathering empties it; a bonus
            // never overwrites benefit text, it only adds to a blank or a number.
            const QString texto = t[r].value(ColTalento::TextoClasse).trimmed();
            // A blank counts as a number worth 0. For other text toInt sets this flag, and
            // anything that is not a whole number is traced and left untouched.
            bool numero = texto.isEmpty();
            const int atual = numero ? 0 : texto.toInt(&numero);
            if (!numero) {
                rastro(QStringLiteral("Uteis.Beneficio_ bônus de talento sobre texto: ") + id);
                continue;
            }
            const int novo = atual + sinal * n;
            poe(t, int(r), ColTalento::TextoClasse, novo == 0 ? QString() : QString::number(novo));
        }
    }
}

void tamanho(const Stmt &s, bool diminui)
{
    int &passo = PersonagemRegras().tamanho;
    const bool desfaz = s.classe == BCm;
    // Undoing turns the direction round: a reduction switched on and an increase switched off both
    // go down one step, and the other two cases go up one.
    passo += (diminui != desfaz) ? -1 : 1;
    try {
        Sql::Comando q = Regras::Banco().Prepara(QStringLiteral("SELECT ESPACO, ALCANCE FROM tamanho WHERE ID = ?"));
        // The table's ids run one above the step, so step 4 reads the row with ID 5.
        q.bind(1, passo + 1);
        // A missing row is thrown as a database error so that the catch below reports both cases
        // alike; the space and reach text then keeps its old value.
        if (!q.step())
            throw Sql::Erro(QStringLiteral("tamanho %1 não existe").arg(passo + 1), q.sql());
        EstadoPersonagem().espacoAlcance = RecordText::SqliteValue(q.handle(), 0) + QLatin1Char('/') +
                                           RecordText::SqliteValue(q.handle(), 1);
    } catch (const Sql::Erro &e) {
        AppendError(ProcAtual() + QStringLiteral(" - Beneficio: ") + e.mensagem);
    }
}

void classeFavorecida(const Stmt &s)
{
    // The chosen class is read from a feat row, so only an origin that is a feat can have one.
    if (!s.origem.contains(QStringLiteral("TAL_")))
        return;
    TEstadoInterpretador &ei = EstadoInterpretador();
    Tabela &resumo = PersonagemRegras().niveisClasse;
    if (s.classe == BCm) {
        // Goes backwards so that removing a record does not shift those still to be visited. If
        // one origin was switched on twice, the value saved first is also written last, which
        // restores the original.
        for (qsizetype i = ei.penalidades.size() - 1; i >= 0; --i) {
            const auto &m = ei.penalidades[i];
            if (m.origem != s.origem)
                continue;
            // The class table may have become shorter since the value was saved.
            if (m.linha < resumo.size())
                poe(resumo, m.linha, ColResumoClasse::Penalidade, m.antes);
            ei.penalidades.removeAt(i);
        }
        return;
    }
    const QString digitos = DigitsOnly(s.origem);
    const Tabela &t = EstadoPersonagem().talentos;
    QString escolhida;
    // There is no early exit, so when the feat is listed several times the last row supplies the
    // class name.
    for (qsizetype r = 1; r < t.size(); ++r)
        if (t[r].value(ColTalento::Id) == digitos)
            escolhida = t[r].value(ColTalento::Tipo);
    if (escolhida.isEmpty())
        return;
    const QStringList ids = coluna(QStringLiteral("SELECT ID FROM classe WHERE CLASSE = ?"),
                                   [&escolhida](Sql::Comando &q) { q.bind(1, escolhida); });
    if (ids.isEmpty())
        return;
    for (qsizetype r = 1; r < resumo.size(); ++r) {
        if (resumo[r].value(ColResumoClasse::ID) != ids.first())
            continue;
        // The old value has to be saved before the cell is overwritten. A fixed benefit saves
        // nothing, as there is nothing to return to.
        if (s.classe == BC)
            ei.penalidades.append({s.origem, int(r), resumo[r].value(ColResumoClasse::Penalidade)});
        poe(resumo, int(r), ColResumoClasse::Penalidade, QStringLiteral("N"));
    }
}

void proficiencias(const Stmt &s)
{
    TEstadoPersonagem &p = EstadoPersonagem();
    const Regra insere = [](const QString &l, const QString &x) { return ListInsertSorted(x, l); };
    // Pairs each tag with its list code; the flag picks the weapon list or the armour list, and
    // shields go with armour.
    const struct {
        const QString *tag;
        const char *codigo;
        bool arma;
    } codigos[] = {{&TagBen::ASP, "SIM", true},   {&TagBen::ACM, "COM", true},   {&TagBen::AEX, "EXÓ", true},
                   {&TagBen::ARDL, "LEV", false}, {&TagBen::ARDM, "MED", false}, {&TagBen::ARDP, "PES", false},
                   {&TagBen::ESD, "ESC", false},  {&TagBen::ESDC, "TSC", false}};
    for (const auto &c : codigos) {
        if (!s.tem(*c.tag))
            continue;
        if (c.arma)
            camada(s.chave(QStringLiteral("armas")), p.proficienciaArmas, s.classe, s.origem,
                   QString::fromUtf8(c.codigo), insere);
        else
            camada(s.chave(QStringLiteral("armaduras")), p.proficienciaArmaduras, s.classe, s.origem,
                   QString::fromUtf8(c.codigo), insere);
    }
    // The weapon-list tag needs more work: its weapons come from a table, found by the kind and id
    // of the origin.
    if (!s.tem(TagBen::ARL))
        return;
    QString campo;
    if (s.origem.contains(QStringLiteral("CLA_")))
        campo = QStringLiteral("ID_CLA");
    else if (s.origem.contains(QStringLiteral("TAL_")))
        campo = QStringLiteral("ID_TAL");
    else if (s.origem.contains(QStringLiteral("ESP_")))
        campo = QStringLiteral("ID_ESP");
    else if (s.origem.contains(QStringLiteral("DOM_")))
        campo = QStringLiteral("ID_DOM");
    else
        return;
    const int id = OriginId(s.origem);
    if (id <= 0) {
        s.semId(TagBen::ARL, s.origem);
        return;
    }
    // A column name cannot be bound as a parameter, so it is put into the text; it is one of the
    // four literals above. The id itself is bound.
    const QStringList armas =
        coluna(QStringLiteral("SELECT ID_ARM FROM classe_arm WHERE %1 = ? ORDER BY ID").arg(campo),
               [id](Sql::Comando &q) { q.bind(1, id); });
    // Weapon ids share the layer key and the list of the group codes above, so the two kinds stand
    // side by side in the text.
    for (const QString &a : armas)
        if (WholeId(a) > 0)
            camada(s.chave(QStringLiteral("armas")), p.proficienciaArmas, s.classe, s.origem, a, insere);
}

void ataqueEspecial(const Stmt &s)
{
    if (s.classe == BF)
        return;
    TEstadoInterpretador &ei = EstadoInterpretador();
    Tabela &t = EstadoPersonagem().qualidadesEspeciais;
    const QString nome = s.valor(TagBen::AES);
    if (nome.trimmed().isEmpty())
        return;
    // The mark pairs origin and name: one origin may add several attacks, and two origins may add
    // attacks of the same name.
    const QPair<QString, QString> marca{s.origem, nome};
    const QString sid = QStringLiteral("10050");
    if (s.classe == BCm) {
        // Without a mark this origin added nothing, so a "BC-" must not remove a row of the same
        // name that came from elsewhere.
        if (!ei.ataquesEspeciais.removeOne(marca))
            return;
        // The row this origin added: same name and statement; else the last of the name.
        qsizetype achada = -1;
        for (qsizetype r = t.size() - 1; r >= 0 && achada < 0; --r)
            if (t[r].value(ColQualidade::Id) == sid && t[r].value(ColQualidade::Nome) == nome &&
                t[r].value(ColQualidade::Beneficio) == s.texto)
                achada = r;
        for (qsizetype r = t.size() - 1; r >= 0 && achada < 0; --r)
            if (t[r].value(ColQualidade::Id) == sid && t[r].value(ColQualidade::Nome) == nome)
                achada = r;
        if (achada >= 0)
            t.removeAt(achada);
        return;
    }
    if (ei.ataquesEspeciais.contains(marca))
        return;
    const QString up = s.texto.toUpper();
    const QString lo = s.texto.toLower();
    // The save is the first of the three tags found anywhere in the statement, in this order,
    // whatever its letter case.
    const QString teste = up.contains(QStringLiteral("<REF"))    ? QStringLiteral("REF")
                          : up.contains(QStringLiteral("<FORT")) ? QStringLiteral("FORT")
                          : up.contains(QStringLiteral("<VON"))  ? QStringLiteral("VON")
                                                                 : QString();
    QString cd = s.valor(TagBen::CDA);
    const qsizetype pcd = cd.indexOf(QStringLiteral("CD_"));
    if (pcd >= 0)
        cd.remove(pcd, 3);
    // Searched in the whole statement; when both words occur, "anula" wins.
    const QString efeito = lo.contains(QStringLiteral("anula"))   ? QStringLiteral("Anula")
                           : lo.contains(QStringLiteral("reduz")) ? QStringLiteral("Reduz")
                                                                  : QString();
    const QString dan = s.valor(TagBen::DAN).toLower();
    // Splits the dice text: "(2d6)+3" gives quantity "2", die "d6" and bonus "3". Without a "d"
    // the whole text is the quantity, and die and bonus stay blank.
    const qsizetype d = dan.indexOf(QLatin1Char('d'));
    QString qtd = d < 0 ? dan : dan.left(d);
    const qsizetype ap = qtd.indexOf(QLatin1Char('('));
    if (ap >= 0)
        qtd.remove(ap, 1);
    QString dado = d < 0 ? QString() : dan.mid(d);
    const qsizetype fp = dado.indexOf(QLatin1Char(')'));
    if (fp >= 0)
        dado.remove(fp, 1);
    QString bonus;
    const qsizetype mais = dado.indexOf(QLatin1Char('+'));
    if (mais >= 0) {
        bonus = dado.mid(mais + 1).toUpper();
        // The "BFOR" marker is cut out of the bonus, so "(1d8)+BFOR" leaves the bonus blank.
        const qsizetype bf = bonus.indexOf(QStringLiteral("BFOR"));
        if (bf >= 0)
            bonus.remove(bf, 4);
        dado = dado.left(mais);
    }
    // Appended here, not through the quality routine: that one keeps a single row per id,
    // and every special attack of a benefit has this one id.
    t.append({sid, QStringLiteral("A"), nome, QString(), s.texto, teste, cd, efeito, qtd, dado, bonus});
    ei.ataquesEspeciais.append(marca);
}

// The pieces a character's and a creature's statements read alike, in the same order.
void periciasEAcao(const Stmt &s)
{
    if (s.tem(TagBen::PRC))
        pericias(s);
    if (s.tem(TagBen::PRCATR) || s.tem(TagBen::TT))
        periciasPorAtributo(s);
    if (s.tem(TagBen::ACA))
        acao(s);
}

void atributosETestes(const Stmt &s)
{
    atributos(s);
    resistencias(s);
    if (s.tem(TagBen::TT))
        todosTestes(s);
    if (s.tem(TagBen::INI))
        s.grava(TagBen::INI, QStringLiteral("1"), s.valor(TagBen::INI));
}

void resistenciaEVida(const Stmt &s)
{
    // Spell resistance is written with its own code "RES", not the type found in the statement.
    if (s.tem(TagBen::RM))
        s.grava(TagBen::RM, QStringLiteral("1"), s.avalia(s.valor(TagBen::RM)), QStringLiteral("RES"));
    if (s.tem(TagBen::RD))
        reducaoDano(s);
    if (s.tem(TagBen::PV))
        pontosVida(s);
}

// A statement may carry several tags, and each handler looks only for its own, so one statement
// can have several effects. The size tags are the exception: if both are present only the
// reduction counts. reservas and proficiencias test their tags themselves and so are called
// without a condition.
void ramoPersonagem(const Stmt &s)
{
    if (s.tem(TagBen::MAG))
        magias(s);
    periciasEAcao(s);
    reservas(s);
    if (s.tem(TagBen::LID))
        lideranca(s);
    atributosETestes(s);
    if (s.tem(TagBen::CA) || s.tem(TagBen::TT))
        classeArmadura(s);
    if (s.tem(TagBen::AC))
        ataqueDano(s, TagBen::AC);
    if (s.tem(TagBen::DN))
        ataqueDano(s, TagBen::DN);
    for (const QString *t : {&TagBen::CSD, &TagBen::MMC, &TagBen::MDC})
        if (s.tem(*t))
            criticos(s, *t);
    // This tag has no row of its own: the statement goes whole into the attack list, whatever its
    // class.
    if (s.tem(TagBen::ACD))
        listaAtaque(s);
    resistenciaEVida(s);
    if (s.tem(TagBen::RCA))
        regeneracao(s);
    if (s.tem(TagBen::ENM))
        metamagia(s);
    if (s.tem(TagBen::NC) || s.tem(TagBen::CD))
        elemento(s);
    if (s.tem(TagBen::CTP))
        tipoCriatura(s);
    if (s.tem(TagBen::CST))
        subtipo(s);
    if (s.tem(TagBen::MOV))
        deslocamento(s);
    if (s.tem(TagBen::VTP))
        manobra(s);
    if (s.tem(TagBen::TAL))
        talento(s);
    if (s.tem(TagBen::DTM))
        tamanho(s, true);
    else if (s.tem(TagBen::ATM))
        tamanho(s, false);
    if (s.tem(TagBen::SPC))
        classeFavorecida(s);
    proficiencias(s);
    if (s.tem(TagBen::AES))
        ataqueEspecial(s);
}

// Reads fewer tags than the character branch. Faith and taint points only raise a notice here, and
// tags without a test in this branch, such as feats or size changes, are passed over.
void ramoCriatura(const Stmt &s)
{
    periciasEAcao(s);
    if (s.tem(TagBen::PFE))
        alerta(QStringLiteral("O App não controla Pontos de Fé dos PDM!"));
    if (s.tem(TagBen::MAC))
        alerta(QStringLiteral("O App não controla Pontos de Mácula dos PDM!"));
    atributosETestes(s);
    // Healing happens once, at switch-on: a "BC-" takes nothing back, and outside the tracker
    // there is no row to heal.
    if (s.tem(TagBen::CUR) && s.noTracker() && s.classe == BC)
        cura(s);
    if (s.tem(TagBen::CA))
        classeArmadura(s);
    if (s.tem(TagBen::AC))
        ataqueDano(s, TagBen::AC);
    if (s.tem(TagBen::CSD))
        criticos(s, TagBen::CSD);
    if (s.tem(TagBen::DN))
        ataqueDano(s, TagBen::DN);
    resistenciaEVida(s);
    // A level change of a creature goes straight to its tracker cell and is ignored elsewhere.
    if (s.tem(TagBen::NV) && s.noTracker())
        celulaTracker(s, ColunaGrade::DVT, FormulaValue(s.valor(TagBen::NV), 2, s.idClasse));
    if (s.tem(TagBen::RCA))
        regeneracao(s);
    if (s.tem(TagBen::MOV))
        deslocamento(s);
    if (s.tem(TagBen::VTP))
        manobra(s);
}

}

void Beneficio_(const QString &beneficio, const QString &modo, const QString &classe, const QString &origem,
                int idClasse)
{
    rastro(QStringLiteral("Uteis.Beneficio_(") + beneficio + QLatin1Char(')'));

    // Every statement but the last is a call of its own; a label between "@" and the next
    // "<" is dropped. Positions, not copies, so a long field stays linear.
    qsizetype ini = 0;
    // Remembers the position of the next "<": -2 means not searched yet and -1 means none is left.
    // It is searched again only once passed, so a field with many "@" is not scanned over and
    // over.
    qsizetype menor = -2;
    for (;;) {
        const qsizetype arroba = beneficio.indexOf(QLatin1Char('@'), ini);
        if (arroba < 0)
            break;
        // The piece ends before the first "@" found, so it holds none itself and splitting goes
        // just one call deep.
        Beneficio_(beneficio.mid(ini, arroba - ini), modo, classe, origem, idClasse);
        ini = arroba + 1;
        if (menor != -1 && menor < ini)
            menor = beneficio.indexOf(QLatin1Char('<'), ini);
        // Skips the label: in "A@note<B" the next statement starts at "<B". With no "<" left, the
        // text right after the "@" is kept as the statement.
        if (menor >= 0)
            ini = menor;
    }

    Stmt s;
    s.texto = beneficio.mid(ini);
    s.modo = modo;
    s.classe = classe;
    s.origem = origem;
    s.idClasse = idClasse;
    s.tipoBonus = StatementBonusType(s.texto);
    // Decides the branch, the formula mode and the owner of the layers for the whole statement.
    s.criatura = modo == QLatin1String("M") || modo == QLatin1String("MA");

    // Such a statement is kept whole as the weapon-spell command and none of its other tags are
    // read. "BC-" clears the command whatever statement set it, and a fixed one changes nothing.
    if (s.texto.contains(TagBen::MAG_ARMA)) {
        if (classe == BC)
            EstadoPersonagem().comandoMagiaArma = s.texto;
        else if (classe == BCm)
            EstadoPersonagem().comandoMagiaArma.clear();
        return;
    }
    // A field that ends in "@" leaves a blank last statement, which stops here.
    if (s.texto.trimmed().isEmpty())
        return;

    if (s.criatura) {
        // This owner comes from the last IniciaCriatura, so another creature's statements need
        // that call first or they would share its layers.
        s.dono = EstadoInterpretador().donoCriatura;
        s.modoSet = QStringLiteral("M");
        ramoCriatura(s);
    } else {
        s.dono = DonoPersonagem();
        s.modoSet = modo;
        ramoPersonagem(s);
    }
}

}
