/*
 * Converts between the benefit editor's panel and the tagged benefit text, in which a value is
 * stored as a tag followed by its text and a "|". Monta turns a panel into text, Le parses text
 * back into a panel, and Resumo runs Le and phrases the result as one readable line. Panel choices
 * are mostly positions in the fixed lists, so list order and spelling are part of the stored
 * format. Ids and names are exchanged through an IConsultas passed in by the caller;
 * ConsultasRegras supplies the one backed by the rules database. A change to what Monta writes
 * needs the matching change in Le.
 */
#include "EditorBeneficio.h"

#include "BeneficioTexto.h"
#include "Consulta.h"
#include "IBancoRegras.h"
#include "Listas.h"
#include "TabelasRegras.h"
#include "Tags.h"

#include <algorithm>

namespace EditorBeneficio {

namespace {

// Literals go through UTF-8 because tags and labels hold accented letters, as in "<AÇA>"; a
// Latin-1 conversion would make the comparisons fail.
QString L(const char *s)
{
    return QString::fromUtf8(s);
}

QStringList lista(std::initializer_list<const char *> itens)
{
    QStringList r;
    for (const char *i : itens)
        r << QString::fromUtf8(i);
    return r;
}

// One attack type: the label as the list shows it and the three-letter code stored after "<TPA>".
struct CodigoTp {
    const char *entrada;
    const char *codigo;
};
// Searched in both directions. Each label must be spelled exactly as in ListaTpAtq, since
// PosicaoCodigo looks the label up there; a label changed in one place only would read back as -1.
const CodigoTp codigos[] = {
    {"Corpo a Corpo", "ACC"}, {"Distância", "AAD"}, {"Arremesso", "AAR"},   {"Toque", "ATO"},
    {"Toque a Distância", "ATD"}, {"Duas Mãos", "ADM"}, {"Dupla", "ADL"}, {"leve", "ARL"},
    {"Uma Mão", "AUM"},       {"Comum", "ACM"},     {"Desarmado", "ADN"},   {"Exótica", "AEX"},
    {"Simples", "ASP"},       {"Área", "ARE"},      {"Concussão", "CCU"},    {"Cortante", "COR"},
    {"Dreno", "DRN"},         {"Perfurante", "PER"}, {"Raio", "RAI"},       {"Escudo", "ESD"},
    {"Todos", "ALL"},
};

bool temTexto(const QString &s)
{
    return !s.trimmed().isEmpty();
}

// What is typed can never hold the language's own separators: a "|" or "@" (or a tag)
// inside a value would cut the statement or add items nobody chose.
QString limpa(const QString &s)
{
    QString r = s;
    r.remove(QLatin1Char('|'));
    r.remove(QLatin1Char('@'));
    r.remove(QLatin1Char('<'));
    r.remove(QLatin1Char('>'));
    return r;
}

// Treats a position outside the list, such as -1 for no selection, as empty text, so Monta can
// pass a panel position straight in and simply write nothing for it.
QString entrada(const QStringList &l, int i)
{
    return i >= 0 && i < l.size() ? l[i] : QString();
}

// From the first "[" after `de`, at most `max` characters, cut before the "]".
QString colchete(const QString &s, qsizetype de, int max, qsizetype *fim = nullptr)
{
    const qsizetype a = s.indexOf(QLatin1Char('['), de);
    if (a < 0) {
        if (fim)
            *fim = -1;
        return QString();
    }
    QString dentro = s.mid(a + 1, max);
    const qsizetype f = dentro.indexOf(QLatin1Char(']'));
    if (f >= 0)
        dentro.truncate(f);
    // Hands back the position just after the "]", so the next call can continue from there. In
    // "12[1/dia][5][3]" the first "[" is at 2 and the "]" is 5 characters into the content, giving
    // 2+1+5+1 = 9, the second "[". It is -1 when no "]" lies within the `max` characters read.
    if (fim)
        *fim = f >= 0 ? a + 1 + f + 1 : -1;
    return dentro;
}

// toInt stores 0 in *n when the text is no whole number, so a caller has to test the result before
// trusting a 0.
bool numero(const QString &s, int *n)
{
    bool ok = false;
    *n = s.trimmed().toInt(&ok);
    return ok;
}

// The rules database behind IConsultas. It keeps no state of its own, which is why ConsultasRegras
// can share a single instance.
class ConsultasDoBanco final : public IConsultas {
public:
    int IdTipoBonus(const QString &nome) override
    {
        return Uteis::LookupID(QStringLiteral("dados"), QStringLiteral("bonus"), QStringLiteral("BONUS"), nome);
    }
    QString NomeTipoBonus(const QString &id) override
    {
        return Uteis::BonusTypeField(id, QString(), QStringLiteral("BONUS"));
    }
    int IdAcao(const QString &acao) override
    {
        return Uteis::LookupID(QStringLiteral("dados"), QStringLiteral("acoes"), QStringLiteral("ACAO"), acao);
    }
    QString NomeAcao(const QString &id) override
    {
        return Uteis::LookupName(QStringLiteral("dados"), QStringLiteral("acoes"), QStringLiteral("ACAO"), id);
    }
    QString IdTalento(const QString &nome) override
    {
        const QString id = Uteis::FeatLookup(QString(), QStringLiteral("TALENTO"), nome);
        // A feat name that gives no positive id becomes "#", so the "<TAL>" item still has
        // something in front of its bracketed bonus.
        return Uteis::WholeId(id) > 0 ? id : QStringLiteral("#");
    }
    QString NomeTalento(const QString &id) override
    {
        return Uteis::FeatLookup(id, QStringLiteral("TALENTO"), QString());
    }
    QString NomeMagia(const QString &id) override
    {
        return Uteis::LookupName(QStringLiteral("dados"), QStringLiteral("magias"), QStringLiteral("MAGIA"), id);
    }
};

} // namespace

// The "--" entries are group separators. They have no code, so picking one makes CodigoTpAtq
// return empty text and Monta writes no "<TPA>".
const QStringList &ListaTpAtq()
{
    static const QStringList l = lista({"Corpo a Corpo", "Distância", "Arremesso", "Toque", "Toque a Distância", "--",
                                        "Duas Mãos", "Dupla", "leve", "Uma Mão", "--", "Comum", "Desarmado", "Exótica",
                                        "Simples", "--", "Área", "Concussão", "Cortante", "Dreno", "Perfurante", "Raio",
                                        "Escudo", "--", "Todos"});
    return l;
}
// The position itself is stored: "Escalar" is written as 1 in "<MOV>1[6]|". Reordering the list
// would change the meaning of texts already saved.
const QStringList &ListaMovTp()
{
    static const QStringList l = lista({"Terra", "Escalar", "Escavar", "Natação", "Vôo"});
    return l;
}
const QStringList &ListaVTp()
{
    static const QStringList l = lista({"Desajeitado", "Ruim", "Médio", "Bom", "Perfeito", "Melhora", "Piora"});
    return l;
}
// These labels are looked up as they stand in the ACAO column, and names coming back from it are
// searched here, so both spellings have to match, tag included.
const QStringList &ListaAcoes()
{
    static const QStringList l =
        lista({"", "Agarrar <AGA>", "Imobilizar <IMB>", "Separar <SEP>", "Atropelar <ATP>", "Derrubar <DER>",
               "Desarme <DSA>", "Encontrão <ENC>", "Pontos de Fé <PFE>", "Pontos de Liderança <LID>",
               "Pontos de Mácula <MAC>"});
    return l;
}
// Position 1 makes Monta write "<CUR>" in place of "<DAN>".
const QStringList &ListaDnCur()
{
    static const QStringList l = lista({"Dano", "Cura"});
    return l;
}
// The blank first entry means no die. Le searches for the die by its text, so an entry added here
// must also join the search order there.
const QStringList &ListaDados()
{
    static const QStringList l = lista({"", "d2", "d3", "d4", "d6", "d8", "d10", "d12"});
    return l;
}
// Le reads at most 10 characters after the die to find the modifier. The longest entry,
// "+0.5*BFOR", has 9; one longer than 10 would not be recognised after a die.
const QStringList &ListaModificadores()
{
    static const QStringList l =
        lista({"", "+0.5*BFOR", "+BFOR", "+1.5*BFOR", "+BDES", "+BCON", "+BINT", "+BSAB", "+BCAR"});
    return l;
}
// Le sets positions 1, 2 and 3 directly for Fort, Ref and Von, so this order is fixed.
const QStringList &ListaTestes()
{
    static const QStringList l = lista({"", "Fort", "Ref", "Von"});
    return l;
}
// Le sets positions 1 and 2 directly for "Anula" and "Reduz", so this order is fixed too.
const QStringList &ListaEfeitos()
{
    static const QStringList l = lista({"", "Anula", "Reduz"});
    return l;
}
const QStringList &ListaNTA()
{
    static const QStringList l = lista({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
    return l;
}
// With the blank entry at 0, each position equals the number it shows, so Monta can write the
// position as the value. A blank choice is stored as 0.
const QStringList &ListaNTANv()
{
    static const QStringList l = [] {
        QStringList r{QString()};
        for (int i = 1; i <= 20; ++i)
            r << QString::number(i);
        return r;
    }();
    return l;
}
const QStringList &ListaTipos()
{
    static const QStringList l = lista(
        {"", "Alquímico", "Armadura", "Circunstância Cobertura", "Circunstância Disfarce",
         "Circunstância Equipamento", "Circunstância Movimento", "Circunstância Outras", "Circunstância Posição",
         "Circunstância Visão", "Competência", "Cumulativo", "Dano ou Bônus Temporário", "Debuff", "Deflexão",
         "Escudo", "Escudo Melhoria", "Esquiva", "Inerente", "Inimigo Predileto", "Intuição", "Melhoria", "Mérito",
         "Moral", "Não Cumulativo", "Natural", "Natural Melhoria", "Percepção", "Profano", "Racial", "Resistência",
         "Sagrado", "Sorte", "Tamanho", "Velocidade"});
    return l;
}
const QStringList &ListaDia()
{
    static const QStringList l = lista({"", "1/dia", "2/dia", "3/dia", "4/dia", "5/dia", "DV/dia", "Ilimitado"});
    return l;
}
const QStringList &ListaTpHSM()
{
    static const QStringList l = lista({"HSM", "Magia"});
    return l;
}

QString CodigoTpAtq(const QString &e)
{
    for (const CodigoTp &c : codigos)
        if (e == QString::fromUtf8(c.entrada))
            return QString::fromLatin1(c.codigo);
    return QString();
}

// Returns -1, no selection, for a code that is not in the table.
int PosicaoCodigo(const QString &codigo)
{
    for (const CodigoTp &c : codigos)
        if (codigo == QLatin1String(c.codigo))
            return ListaTpAtq().indexOf(QString::fromUtf8(c.entrada));
    return -1;
}

IConsultas &ConsultasRegras()
{
    static ConsultasDoBanco r;
    return r;
}

// Type and value start blank. The panel's skills come from such a list, and Le later fills them by
// matching the id.
QList<TPericia> PericiasRegras()
{
    Sql::Comando q = Regras::Banco().Prepara(
        QStringLiteral("SELECT ID, PERICIA FROM pericias WHERE ID <> 17 ORDER BY PERICIA LIMIT 55"));
    QList<TPericia> r;
    while (q.step())
        r << TPericia{q.texto(0), q.texto(1), {}, {}};
    return r;
}

QStringList TalentosRegras()
{
    // Without coalesce, a feat whose TIPO is NULL would drop out, because comparing NULL with
    // 'Classe' is not true in SQL.
    Sql::Comando q = Regras::Banco().Prepara(
        QStringLiteral("SELECT TALENTO FROM talento WHERE coalesce(TIPO,'') <> 'Classe' ORDER BY TALENTO"));
    QStringList r;
    while (q.step())
        r << q.texto(0);
    return r;
}

QStringList EspeciaisRegras()
{
    Sql::Comando q = Regras::Banco().Prepara(
        QStringLiteral("SELECT DISTINCT NOME FROM especiais WHERE ID > 0 AND coalesce(NOME,'') <> '' ORDER BY NOME"));
    QStringList r;
    while (q.step())
        r << q.texto(0);
    return r;
}

// Keeps the id and name of each skill but clears its type and value; everything else has the
// defaults of TPainel. The loop works on copies, so the caller's list is untouched.
TPainel Limpo(const QList<TPericia> &pericias, bool temporario)
{
    TPainel p;
    p.Temporario = temporario;
    for (TPericia t : pericias) {
        t.tipo.clear();
        t.val.clear();
        p.Pericias << t;
    }
    return p;
}

// Builds the items first and puts the leading tags in front at the end, because only then is it
// known whether anything was filled in.
QString Monta(const TPainel &p, Variante v, IConsultas &c)
{
    QString s;
    // Drops blank values and cleans the rest. Items that need an empty value or an inner tag
    // cannot go through here and are appended to s directly.
    auto item = [&s](const char *tag, const QString &valor) {
        if (temTexto(valor))
            s += L(tag) + limpa(valor) + QLatin1Char('|');
    };
    item("<FOR>", p.For);
    item("<DES>", p.Des);
    item("<CON>", p.Con);
    item("<INT>", p.Int);
    item("<SAB>", p.Sab);
    item("<CAR>", p.Car);
    item("<FORT>", p.FORT);
    item("<REF>", p.REF);
    item("<VON>", p.VON);
    item("<CA>", p.CA);
    item("<PV>", p.PV);
    item("<TT>", p.TT);
    item("<INI>", p.INI);
    item("<RM>", p.RM);
    if (temTexto(p.RD) || temTexto(p.RDTP))
        item("<RD>", p.RD + p.RDTP);
    item("<RCA>", p.RCA);
    item("<AC>", p.AC);
    item("<DN>", p.DN);
    if (p.Aes) {
        const bool salva = !p.CD.isEmpty();
        if (temTexto(p.Nome) || salva) {
            s += L("<AES>") + limpa(p.Nome) + QLatin1Char('|');
            // The save holds separators of its own, so only the typed parts are cleaned. Test
            // Fort, damage 2, difficulty 15 and effect Anula give "<Fort|2<CDA>15|Anula|", which
            // is the shape Le searches for.
            if (salva)
                s += QLatin1Char('<') + entrada(ListaTestes(), p.Tst) + QLatin1Char('|') + limpa(p.DN) + L("<CDA>")
                     + limpa(p.CD) + QLatin1Char('|') + entrada(ListaEfeitos(), p.Efe) + QLatin1Char('|');
        }
    }
    const QString dado = entrada(ListaDados(), p.DnD), mod = entrada(ListaModificadores(), p.DnM);
    // The flat bonus goes in front of the parentheses: bonus 2, one d6 and "+BFOR" give
    // "2(1d6+BFOR)", followed by "DNA" when DnA is set. The bonus alone does not create the group;
    // it is already stored by "<DN>".
    if (temTexto(p.DnN) || temTexto(dado) || temTexto(mod))
        item(p.DnCur == 1 ? "<CUR>" : "<DAN>",
             p.DN + QLatin1Char('(') + p.DnN + dado + mod + QLatin1Char(')') + (p.DnA ? L("DNA") : QString()));
    // An attack type is stored only together with an attack or damage bonus.
    if (temTexto(p.AC) || temTexto(p.DN))
        item("<TPA>", CodigoTpAtq(entrada(ListaTpAtq(), p.TpAtq)));
    if (temTexto(p.Mov))
        item("<MOV>", QString::number(p.MovTp) + QLatin1Char('[') + p.Mov + QLatin1Char(']'));
    // The size tags carry no value, so the item helper would discard them as blank.
    if (p.Tam == Tamanho::Diminuir)
        s += L("<DTM>|");
    else if (p.Tam == Tamanho::Aumentar)
        s += L("<ATM>|");
    if (temTexto(p.Tal))
        item("<TAL>", c.IdTalento(p.Tal) + QLatin1Char('[') + p.TalBon + QLatin1Char(']'));
    // Position 0 means no choice and is not stored. NTA 3 with level 5 is written as "3[5]".
    if (v == Variante::Bonus && p.NTA >= 1 && p.NTA <= 9)
        item("<NTA>", QString::number(p.NTA) + QLatin1Char('[') + QString::number(p.NTANv) + QLatin1Char(']'));
    // Both entries start with a comma, which leaves an empty first piece that Le skips. Since Le
    // counts only the filled pieces, a lone second entry comes back in the first slot.
    QString esp;
    if (temTexto(p.Esp1))
        esp += QLatin1Char(',') + p.Esp1 + QLatin1Char('[') + p.EspBon1 + QLatin1Char(']');
    if (temTexto(p.Esp2))
        esp += QLatin1Char(',') + p.Esp2 + QLatin1Char('[') + p.EspBon2 + QLatin1Char(']');
    item("<ESP>", esp);
    QString aca;
    const QString a1 = entrada(ListaAcoes(), p.Acao1), a2 = entrada(ListaAcoes(), p.Acao2);
    if (temTexto(a1))
        aca += QString::number(c.IdAcao(a1)) + QLatin1Char('[') + p.AcaoBon1 + QLatin1Char(']');
    // The comma is written even when the first action is blank. Le goes by position here, so
    // ",5[2]" puts action 5 back in the second slot.
    if (temTexto(a2))
        aca += QLatin1Char(',') + QString::number(c.IdAcao(a2)) + QLatin1Char('[') + p.AcaoBon2 + QLatin1Char(']');
    item("<AÇA>", aca);
    QStringList prc;
    for (const TPericia &t : p.Pericias) {
        // A skill without a value is left out even if a type was chosen for it.
        if (t.val.isEmpty())
            continue;
        QString i = t.id + QLatin1Char('[') + t.val + QLatin1Char(']');
        if (temTexto(t.tipo))
            i += QLatin1Char('(') + t.tipo + QLatin1Char(')');
        prc << i;
    }
    item("<PRC>", prc.join(QLatin1Char(',')));
    // Le reads these entries under the same two conditions; the tests have to change together.
    if (v == Variante::Bonus && !p.Temporario) {
        QString hsm;
        QStringList mag;
        for (const THsm &h : p.Hsm) {
            // An entry counts only if its id holds a digit, which leaves out blank rows.
            if (!std::any_of(h.id.begin(), h.id.end(), [](QChar ch) { return ch.isDigit(); }))
                continue;
            // Every entry ends in "]-", and the three brackets keep their order even when empty,
            // because Le tells daily uses, nc and idCla apart by position alone.
            hsm += h.id + QLatin1Char('[') + h.dia + L("][") + h.nc + L("][") + h.idCla + L("]-");
            if (h.tipo == QLatin1String("Magia"))
                mag << h.id;
        }
        item("<HSM>", hsm);
        item("<MAG>", mag.join(QLatin1Char(',')));
    }
    // Tested before the leading tags are added, so a panel with nothing but a bonus type or a
    // duration gives empty text.
    if (s.trimmed().isEmpty())
        return QString();
    s = (p.Temporario ? TagBen::BC : TagBen::BF) + s;
    if (p.Temporario)
        s += L("<ROD>") + limpa(p.Dur) + QLatin1Char('|');
    // Position 0, the blank type, passes this test and is written too; only -1 leaves the type
    // out.
    if (p.Tipo >= 0 && p.Tipo < ListaTipos().size())
        s = L("<BTP>") + QString::number(c.IdTipoBonus(ListaTipos()[p.Tipo])) + QLatin1Char('|') + s;
    return s;
}

// Starts from a cleared panel, so a tag missing from the text leaves its field at the default and
// no old value survives from `atual`, apart from the name and the skill list.
TPainel Le(const QString &texto, Variante v, const TPainel &atual, IConsultas &c)
{
    // The Bonus variant trusts the caller for the temporary flag; otherwise the text decides,
    // being temporary when it lacks the BF tag.
    const bool temporario = v == Variante::Bonus ? atual.Temporario : !texto.contains(TagBen::BF);
    TPainel p = Limpo(atual.Pericias, temporario);
    p.Nome = atual.Nome;
    if (texto.trimmed().isEmpty())
        return p;
    auto tem = [&texto](const char *tag) { return texto.contains(L(tag)); };
    auto val = [&texto](const char *tag) { return Uteis::TagValue(L(tag), texto); };
    auto le = [&](const char *tag, QString &campo) {
        if (tem(tag))
            campo = val(tag);
    };

    if (tem("<BTP>")) {
        QString nome = val("<BTP>");
        int n = 0;
        if (numero(nome, &n) && n > 0)
            nome = c.NomeTipoBonus(nome);
        // A blank type is written as id 0, so 0 reads back as the blank entry.
        p.Tipo = numero(nome, &n) && n == 0 ? 0 : int(ListaTipos().indexOf(nome));
    }
    le("<ROD>", p.Dur);
    le("<FOR>", p.For);
    le("<DES>", p.Des);
    le("<CON>", p.Con);
    le("<INT>", p.Int);
    le("<SAB>", p.Sab);
    le("<CAR>", p.Car);
    le("<FORT>", p.FORT);
    le("<REF>", p.REF);
    le("<VON>", p.VON);
    le("<PV>", p.PV);
    le("<TT>", p.TT);
    le("<INI>", p.INI);
    le("<RM>", p.RM);
    le("<RCA>", p.RCA);
    le("<AC>", p.AC);
    le("<DN>", p.DN);
    if (tem("<CA>")) {
        const QString ca = val("<CA>");
        const qsizetype b = ca.indexOf(QLatin1Char('['));
        // Only the part in front of a "[" reaches the field.
        p.CA = b >= 0 ? ca.left(b) : ca;
    }
    if (tem("<RD>")) {
        const QString rd = val("<RD>");
        const qsizetype b = rd.indexOf(QLatin1Char('/'));
        p.RD = b >= 0 ? rd.left(b) : QString();
        // The slash stays with the type, because Monta joins the two fields without adding one:
        // "5/magia" splits into "5" and "/magia".
        p.RDTP = b >= 0 ? rd.mid(b) : rd;
    }
    p.Aes = tem("<AES>");
    if (p.Aes) {
        p.CD = val("<CDA>");
        if (!p.CD.isEmpty()) {
            // Monta writes the test as "<Fort|", hence the comparison without case. The "|" keeps
            // it apart from the bonus tag "<FORT>".
            if (texto.contains(L("<FORT|"), Qt::CaseInsensitive))
                p.Tst = 1;
            else if (texto.contains(L("<REF|"), Qt::CaseInsensitive))
                p.Tst = 2;
            else if (texto.contains(L("<VON|"), Qt::CaseInsensitive))
                p.Tst = 3;
            if (texto.contains(L("|Anula|")))
                p.Efe = 1;
            else if (texto.contains(L("|Reduz|")))
                p.Efe = 2;
        }
    }

    // The die group: "<DAN>" (or "<CUR>", which wins) as bonus(count die modifier)DNA.
    QString grupo;
    bool temGrupo = false;
    // "<CUR>" is visited last so that its group replaces the one from "<DAN>" when both are
    // present.
    for (const char *tag : {"<DAN>", "<CUR>"}) {
        if (!tem(tag))
            continue;
        temGrupo = true;
        grupo = val(tag);
        if (QLatin1String(tag) == QLatin1String("<CUR>"))
            p.DnCur = 1;
        p.DnA = grupo.contains(L("DNA"));
        const qsizetype d = grupo.indexOf(L("DNA"));
        if (d >= 0)
            grupo.remove(d, 3);
    }
    const qsizetype par = grupo.indexOf(QLatin1Char('('));
    if (temGrupo && par >= 0) {
        // Replaces the value read from "<DN>", as the group repeats the bonus in front of its
        // parenthesis.
        p.DN = grupo.left(par);
        QString dentro = grupo.mid(par + 1, 20);
        const qsizetype f = dentro.indexOf(QLatin1Char(')'));
        if (f >= 0)
            dentro.truncate(f);
        // The search is for a small "d", so the capital D in "+BDES" is not mistaken for a die.
        const qsizetype dd = dentro.indexOf(QLatin1Char('d'));
        if (dd >= 0) {
            p.DnN = dentro.left(dd);
            const QString resto = dentro.mid(dd);
            // "d20" has to be tried before "d2", which would match its first two characters. For
            // "1d6+BFOR" the count is "1", the die d6 and the rest "+BFOR", position 2 of the
            // modifiers.
            for (const char *dado : {"d20", "d12", "d10", "d8", "d6", "d4", "d3", "d2"}) {
                const qsizetype i = resto.indexOf(L(dado));
                if (i < 0)
                    continue;
                p.DnD = int(ListaDados().indexOf(L(dado))); // "d20" has no entry: none shown
                p.DnM = int(ListaModificadores().indexOf(resto.mid(i + qstrlen(dado), 10)));
                break;
            }
        } else if (dentro.contains(QLatin1Char('B'))) {
            p.DnM = -1;
            // Starts at 1 because every string ends with the blank entry. "3+BFOR" gives the count
            // "3" and modifier 2; with no match the modifier stays at -1.
            for (qsizetype i = 1; i < ListaModificadores().size(); ++i) {
                const QString &m = ListaModificadores()[i];
                if (dentro.endsWith(m)) {
                    p.DnM = int(i);
                    p.DnN = dentro.left(dentro.size() - m.size());
                    break;
                }
            }
        } else {
            p.DnN = dentro;
        }
    }

    if (tem("<TPA>"))
        p.TpAtq = PosicaoCodigo(val("<TPA>"));
    if (tem("<MOV>")) {
        const QString mov = val("<MOV>");
        const qsizetype b = mov.indexOf(QLatin1Char('['));
        int n = 0;
        // The stored number must be a valid position in the list; otherwise nothing is selected.
        p.MovTp = numero(b >= 0 ? mov.left(b) : mov, &n) && n >= 0 && n < ListaMovTp().size() ? n : -1;
        p.Mov = colchete(mov, 0, 100);
    }
    p.Tam = tem("<ATM>") ? Tamanho::Aumentar : tem("<DTM>") ? Tamanho::Diminuir : Tamanho::Normal;
    if (tem("<TAL>")) {
        const QString tal = val("<TAL>");
        const qsizetype b = tal.indexOf(QLatin1Char('['));
        p.Tal = c.NomeTalento(b >= 0 ? tal.left(b) : tal);
        p.TalBon = colchete(tal, 0, 100);
    }
    if (v == Variante::Bonus && tem("<NTA>")) {
        const QString nta = val("<NTA>");
        const qsizetype b = nta.indexOf(QLatin1Char('['));
        int n = 0;
        p.NTA = numero(b >= 0 ? nta.left(b) : nta, &n) && n >= 0 && n < ListaNTA().size() ? n : 0;
        p.NTANv = numero(colchete(nta, 0, 100), &n) && n >= 0 && n < ListaNTANv().size() ? n : 0;
    }
    if (tem("<ESP>")) {
        // Counts filled entries, not positions; anything after the second is ignored.
        int k = 0;
        for (const QString &i : val("<ESP>").split(QLatin1Char(','))) {
            if (i.trimmed().isEmpty() || k >= 2)
                continue;
            const qsizetype b = i.indexOf(QLatin1Char('['));
            (k == 0 ? p.Esp1 : p.Esp2) = b >= 0 ? i.left(b) : i;
            (k == 0 ? p.EspBon1 : p.EspBon2) = colchete(i, 0, 10);
            ++k;
        }
    }
    if (tem("<AÇA>")) {
        const QStringList itens = val("<AÇA>").split(QLatin1Char(','));
        for (int k = 0; k < 2 && k < itens.size(); ++k) {
            const QString &i = itens[k];
            if (i.trimmed().isEmpty())
                continue;
            const qsizetype b = i.indexOf(QLatin1Char('['));
            QString nome = b >= 0 ? i.left(b) : i;
            int n = 0;
            // A positive number is an id and is turned into its name; other text is searched in
            // the list as it is, giving -1 when unknown.
            if (numero(nome, &n) && n > 0)
                nome = c.NomeAcao(nome);
            (k == 0 ? p.Acao1 : p.Acao2) = int(ListaAcoes().indexOf(nome));
            (k == 0 ? p.AcaoBon1 : p.AcaoBon2) = colchete(i, 0, 10);
        }
    }
    if (tem("<PRC>")) {
        for (const QString &i : val("<PRC>").split(QLatin1Char(','))) {
            if (i.trimmed().isEmpty())
                continue;
            const qsizetype a = i.indexOf(QLatin1Char('(')), b = i.indexOf(QLatin1Char('['));
            QString tipo;
            if (a >= 0) {
                tipo = i.mid(a + 1, 100);
                const qsizetype f = tipo.indexOf(QLatin1Char(')'));
                if (f >= 0)
                    tipo.truncate(f);
            }
            const QString bonus = colchete(i, 0, 10);
            // The id ends at whichever comes first, "(" or "[", so type and bonus may stand in
            // either order. "7[2](Racial)" gives id 7, bonus 2 and type Racial.
            qsizetype corte = i.size();
            if (a >= 0)
                corte = std::min(corte, a);
            if (b >= 0)
                corte = std::min(corte, b);
            const QString id = i.left(corte);
            // Only skills already on the panel can receive a value; an id that is not among them
            // is passed over.
            for (TPericia &t : p.Pericias)
                if (t.id == id) {
                    t.tipo = tipo;
                    t.val = bonus;
                }
        }
    }
    if (v == Variante::Bonus && !p.Temporario && tem("<HSM>")) {
        const QString mag = val("<MAG>");
        for (const QString &i : (val("<HSM>") + QLatin1Char('-')).split(QLatin1Char('-'))) {
            if (i.trimmed().isEmpty())
                continue;
            THsm h;
            const qsizetype b = i.indexOf(QLatin1Char('['));
            h.id = b >= 0 ? i.left(b) : i;
            qsizetype pos = 0;
            // Each call moves pos past the bracket it read. Once a closing bracket is missing pos
            // becomes -1, and the remaining fields stay blank.
            h.dia = colchete(i, pos, 100, &pos);
            if (pos >= 0)
                h.nc = colchete(i, pos, 100, &pos);
            if (pos >= 0)
                h.idCla = colchete(i, pos, 100, &pos);
            h.nome = c.NomeMagia(h.id);
            // Both kinds are stored in "<HSM>"; the id list in "<MAG>" is what marks an entry as a
            // spell.
            h.tipo = Uteis::ListContains(h.id, mag, true, true, true) ? QStringLiteral("Magia") : QStringLiteral("HSM");
            p.Hsm << h;
        }
    }
    return p;
}


QString Resumo(const QString &texto, IConsultas &c, const QList<TPericia> &pericias)
{
    if (texto.trimmed().isEmpty())
        return QString();
    // Le takes the temporary flag from the panel it is given under this variant, so the flag is
    // worked out from the text beforehand.
    const TPainel p = Le(texto, Variante::Bonus, Limpo(pericias, !texto.contains(TagBen::BF)), c);
    QStringList partes;
    // Blank fields add nothing, and text that is not a whole number, such as "1d4", is shown as it
    // stands.
    const auto valor = [&partes](const QString &rotulo, const QString &v) {
        const QString t = v.trimmed();
        if (t.isEmpty())
            return;
        bool ok = false;
        const int n = t.toInt(&ok);
        partes << rotulo + QLatin1Char(' ') + (ok && n > 0 ? QLatin1Char('+') + t : t);
    };
    valor(L("For"), p.For);
    valor(L("Des"), p.Des);
    valor(L("Con"), p.Con);
    valor(L("Int"), p.Int);
    valor(L("Sab"), p.Sab);
    valor(L("Car"), p.Car);
    valor(L("Fort"), p.FORT);
    valor(L("Ref"), p.REF);
    valor(L("Von"), p.VON);
    valor(L("CA"), p.CA);
    valor(L("PV"), p.PV);
    valor(L("Testes"), p.TT);
    valor(L("Iniciativa"), p.INI);
    valor(L("RM"), p.RM);
    valor(L("Ataque"), p.AC);
    valor(L("Dano"), p.DN);
    if (temTexto(p.RD))
        partes << L("RD ") + p.RD.trimmed() + (temTexto(p.RDTP) ? L("/") + p.RDTP.trimmed() : QString());
    if (temTexto(p.Mov))
        partes << L("Deslocamento ") + p.Mov.trimmed();
    for (const TPericia &pr : p.Pericias)
        valor(pr.pericia + (temTexto(pr.tipo) ? L(" (") + pr.tipo.trimmed() + L(")") : QString()), pr.val);
    if (temTexto(p.Tal))
        partes << p.Tal.trimmed();
    if (temTexto(p.Nome))
        partes << p.Nome.trimmed();
    QStringList entre;
    // Leaves out the blank type at 0 and an unrecognised one at -1.
    if (texto.contains(L("<BTP>")) && p.Tipo > 0 && p.Tipo < ListaTipos().size())
        entre << ListaTipos()[p.Tipo];
    // The duration is shown for temporary benefits only: "1" becomes "1 rodada" and "3" becomes "3
    // rodadas".
    if (p.Temporario && temTexto(p.Dur))
        entre << (p.Dur.trimmed() == QLatin1String("1") ? L("1 rodada") : p.Dur.trimmed() + L(" rodadas"));
    // Text that holds only effects without a phrase above, such as a size change, still gets a
    // general label, so non-blank text does not give an empty summary.
    QString r = partes.isEmpty() ? L("Outros efeitos") : partes.join(L(", "));
    if (!entre.isEmpty())
        r += L(" (") + entre.join(L(", ")) + QLatin1Char(')');
    return r;
}

}
