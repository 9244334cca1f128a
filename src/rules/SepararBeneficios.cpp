/*
 * Gathers the benefits that a character or a creature draws from domains, feats, items, abilities
 * and materials, and hands them on by kind: fixed ones to the interpreter hook, conditional ones
 * to the benefit registry, special qualities and spell-like abilities to their own routines.
 * SepararBeneficios works on the character's tables and SepararBenMon on a creature's lists; both
 * read a source into an Entrada, class its field with BenefitClass and branch on the answer. The
 * modifier map must be built before the feat loop, which looks up every feat in it. Abilities and
 * materials named by items are only collected during the item loop and are worked off in one last
 * call. DonoAtuante, sufixoNivel and the character's tables are shared state that a run changes.
 */
#include "SepararBeneficios.h"

#include "Beneficio.h"
#include "Campanha.h"
#include "ClassesBeneficio.h"
#include "Especiais.h"
#include "EstadoPersonagem.h"
#include "Formulas.h"
#include "LeituraRegras.h"
#include "Sessao.h"
#include "Stores.h"
#include "TabelasRegras.h"
#include "Tags.h"
#include "Texto.h"
#include "Trace.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <optional>

using Uteis::RecordReader;
using Uteis::TagValue;

namespace {

// BenefitClass answers with one of these words or with nothing, and the word picks the path. BF
// text goes to the interpreter and BC text to the registry; BFC text holds both, which DivideBFC
// gives out as "C" for the registry and "F" for the interpreter.
const QString kBF = QStringLiteral("BF");
const QString kBFC = QStringLiteral("BFC");
const QString kBC = QStringLiteral("BC");

// Asked before a text goes through DigitsOnly and is read as an id: "x12" passes, while "" and "-"
// are turned away instead of becoming id 0.
bool temDigitoSep(const QString &s)
{
    for (QChar c : s)
        if (c.isDigit())
            return true;
    return false;
}

// Blanks around the number are allowed but nothing else is: " 12 " gives 12, while "", "12a" and a
// number too large for 64 bits give nullopt.
std::optional<qlonglong> inteiroSep(const QString &s)
{
    bool ok = false;
    const qlonglong n = s.trimmed().toLongLong(&ok);
    return ok ? std::optional<qlonglong>(n) : std::nullopt;
}

// Text that is no number counts as 0, so cells can be compared and added without a test before it.
// The result is narrowed to int, which suits counts and small ids.
int inteiroOu0Sep(const QString &s) { return int(inteiroSep(s).value_or(0)); }

// The ids of a comma list as whole numbers; an item without any digit is skipped.
QList<qlonglong> idsDaLista(const QString &lista)
{
    // Order and repeats of the list are kept; SepararBenMon relies on the repeats to count a feat
    // that stacks.
    QList<qlonglong> ids;
    for (const QString &item : lista.split(QLatin1Char(','))) {
        if (!temDigitoSep(item))
            continue;
        if (const auto n = inteiroSep(Uteis::DigitsOnly(item)))
            ids.append(*n);
    }
    return ids;
}

// Every copy of `de` in any letter case becomes `para`.
void trocaSemCaixaSep(QString &texto, const QString &de, const QString &para)
{
    texto.replace(de, para, Qt::CaseInsensitive);
}

// Runs a query with exactly one "?", bound to the text or to the id as porTexto says; the other
// argument is ignored. A database error is logged and answered with an empty text, so one failed
// query does not stop the gathering.
QString registrosSep(const QString &sql, const QString &texto, qlonglong id, bool porTexto)
{
    try {
        Sql::Comando q = Regras::Banco().Prepara(sql);
        if (porTexto)
            q.bind(1, texto);
        else
            q.bind(1, id);
        return Regras::Registros(q);
    } catch (const Sql::Erro &e) {
        Regras::RegistraFalha(QStringLiteral("Select: "), e);
        return QString();
    }
}

// dados.classe id of a class name; 0 when the name is empty or unknown.
int idDaClasse(const QString &nome)
{
    if (nome.isEmpty())
        return 0;
    // The order by ID makes the answer stable when a name stands in several rows: only the first
    // record is read, so the lowest id wins.
    RecordReader r(registrosSep(QStringLiteral("Select ID From classe Where CLASSE = ? Order By ID"), nome, 0, true));
    return r.next() ? inteiroOu0Sep(r.value(u"ID")) : 0;
}

// One rules entry as the gathering reads it.
struct Entrada {
    // The functions that build an Entrada fill it by position, so a member added or moved here
    // must be added or moved in dominio, talentoSep and item too. Sources without a description
    // pass {} in the third place.
    QString nome, campo, descricao, acao, tempo, oportunidade, max, automacao;
};

Entrada dominio(qlonglong id)
{
    const QString i = QString::number(id);
    auto col = [&](const char *c) { return Regras::Nome(QStringLiteral("dominio"), QLatin1String(c), i); };
    return {col("DOMINIO"), col("BENEFICIOS"), {}, col("ID_ACAO"), col("TEMPO"), col("OPORTUNIDADE"), col("MAX"),
            col("AUTOMACAO")};
}

Entrada talentoSep(const QString &id)
{
    auto col = [&](const char *c) { return Uteis::FeatLookup(id, QLatin1String(c), QString()); };
    return {col("TALENTO"), col("BENEFICIOS"), col("DESCRICAO"), col("ID_ACAO"), col("TEMPO"), col("OPORTUNIDADE"),
            col("MAX"), col("AUTOMACAO")};
}

// Sends fixed benefits to the interpreter through a hook. While no hook is set the call does
// nothing, so the gathering still runs but fixed benefits have no effect.
void interpreta(const QString &campo, const QString &modo, const QString &origem, int idClasse)
{
    if (const Uteis::FuncaoBeneficio &f = Uteis::GanchoBeneficio())
        f(campo, modo, kBF, origem, idClasse);
}

// Name and field are passed apart from the entry because callers often register something else
// than e.nome and e.campo: a label with a level suffix, the "C" half of a field, or one text out
// of several.
void registra(const Entrada &e, const QString &nome, const QString &campo, const QString &origem)
{
    Uteis::BenefitRegistry(e.acao, nome, campo, e.max, e.tempo, e.oportunidade, e.automacao, origem);
}

// Procedure A: the entries "name[complement]," after the field's first "<ESP>". With a
// parameter, an entry named "Resistência a LST" takes it in place of "LST".
void qualidades(const QString &campo, const QString &modo, const QString &parametro = QString())
{
    const qsizetype p = campo.indexOf(QLatin1String("<ESP>"));
    if (p < 0)
        return;
    // The tag is five characters long, so the list starts at p + 5. All that follows in the field
    // is taken as list, not just the text up to a next tag.
    QString lista = campo.mid(p + 5);
    // An item's string holds no "," (a purchase turns it into ";"): there ";" ends an entry.
    lista.replace(QLatin1Char(';'), QLatin1Char(','));
    lista.replace(QLatin1String(",,"), QLatin1String(","));
    lista.replace(QLatin1String(", ,"), QLatin1String(","));
    // An entry is handled only while a comma is left, so the last one needs a closing comma too:
    // "Faro[]," is added but a final "Faro[]" is not. Every turn cuts the list after its first
    // comma, which also ends the loop.
    while (lista.contains(QLatin1Char(','))) {
        const qsizetype a = lista.indexOf(QLatin1Char('['));
        QString nome = a >= 0 ? lista.left(a) : QString();
        QString complemento;
        if (a >= 0) {
            const qsizetype f = lista.indexOf(QLatin1Char(']'), a + 1);
            complemento = f >= 0 ? lista.mid(a + 1, f - a - 1) : QString();
        }
        // The name must match in full. With the parameter "Fogo" the entry becomes "Resistência a
        // Fogo"; with no parameter it keeps "LST".
        if (!parametro.isEmpty() && nome == QStringLiteral("Resistência a LST"))
            nome.replace(QLatin1String("LST"), parametro);
        Uteis::AddSpecialQuality(QString(), QString(), nome, complemento, QString(), modo, QString(), QString(),
                                 QString(), QString(), QString(), QString());
        lista = lista.mid(lista.indexOf(QLatin1Char(',')) + 1);
    }
}

// Procedure B: a special attack from "<AES>" with its save, difficulty, effect and damage.
void ataqueEspecialSep(qlonglong id, const QString &nome, const QString &campo, const QString &descricao,
                    const QString &modo, bool marcasFechadas)
{
    // marcasFechadas picks which spelling counts. The open form "<REF" also finds a tag that
    // carries more text before its ">", while the closed form needs "<REF>" exactly.
    const char *const fechadas[] = {"<REF>", "<FORT>", "<VON>"};
    const char *const abertas[] = {"<REF", "<FORT", "<VON"};
    const char *const nomes[] = {"REF", "FORT", "VON"};
    QString teste;
    // The loop stops at the first save found, so a field with several takes them in the order REF,
    // FORT, VON.
    for (int i = 0; i < 3 && teste.isEmpty(); ++i)
        if (campo.contains(QLatin1String(marcasFechadas ? fechadas[i] : abertas[i])))
            teste = QLatin1String(nomes[i]);
    // The first "CD_" is cut out of the difficulty and the rest of the text is kept as it stands.
    QString cd = TagValue(QStringLiteral("<CDA>"), campo);
    if (const qsizetype c = cd.indexOf(QLatin1String("CD_")); c >= 0)
        cd.remove(c, 3);
    // Lower case copies make the word search ignore case. The order of the tests is a ranking: a
    // text with both "anula" and "reduz" gives "Anula", and "desacredi" counts only in the
    // description.
    const QString d = descricao.toLower(), f = campo.toLower();
    QString efeito;
    if (d.contains(QLatin1String("anula")) || f.contains(QLatin1String("anula")))
        efeito = QStringLiteral("Anula");
    else if (d.contains(QLatin1String("reduz")) || f.contains(QLatin1String("reduz")))
        efeito = QStringLiteral("Reduz");
    else if (d.contains(QLatin1String("desacredi")))
        efeito = QStringLiteral("Desacredita");
    // The damage is cut at its first "d". "(2D6+3)" becomes "(2d6+3)", the part before the "d"
    // gives the quantity "2", the rest "d6+3" after its bracket is dropped, and the "+" parts that
    // into die "d6" and bonus "3".
    const QString dano = TagValue(QStringLiteral("<DAN>"), campo).toLower();
    const qsizetype pd = dano.indexOf(QLatin1Char('d'));
    QString qtd = pd >= 0 ? dano.left(pd) : QString();
    if (const qsizetype a = qtd.indexOf(QLatin1Char('(')); a >= 0)
        qtd.remove(a, 1);
    // Damage without a "d" has no quantity and goes whole into the die: "10+2" ends as die "10"
    // and bonus "2".
    QString dado = pd >= 0 ? dano.mid(pd) : dano;
    if (const qsizetype a = dado.indexOf(QLatin1Char(')')); a >= 0)
        dado.remove(a, 1);
    QString bonus;
    if (const qsizetype m = dado.indexOf(QLatin1Char('+')); m >= 0) {
        bonus = dado.mid(m + 1);
        dado = dado.left(m);
    }
    // The id is moved up by 10000, so entry 12 is handed over as "10012"; the calls for plain
    // qualities pass an empty id instead.
    Uteis::AddSpecialQuality(QString::number(id + 10000), QStringLiteral("A"), nome, QString(), campo, modo, teste,
                             cd, efeito, qtd, dado, bonus);
}

// The spell-like abilities of a feat's or item's hsm rows; "<DIA>" and "<NC>" of the
// field stand for the rows' uses and caster level.
void habilidadesHsm(const QString &coluna, qlonglong id, const QString &dono, const QString &campo)
{
    // A value given in the field applies to every row of the query. With an empty "<DIA>" or
    // "<NC>" each row keeps its own QTD_DIA or NIV_CONJ.
    const QString dia = TagValue(QStringLiteral("<DIA>"), campo);
    const QString nc = TagValue(QStringLiteral("<NC>"), campo);
    // coluna is joined into the SQL text because a column name cannot be bound, so it must be a
    // fixed name from the code, as in the calls with "ID_TAL" and "ID_ITM". The id is bound.
    RecordReader r(registrosSep(QStringLiteral("Select ID_MAG,QTD_DIA,NIV_CONJ,ATRIBUTO,TIPO,ID_CLA,CIRCULO From hsm "
                                            "Where ") +
                                 coluna + QStringLiteral(" = ? Order By ID"),
                             QString(), id, false));
    while (r.next())
        Uteis::AddSpellLikeAbility(dono, r.value(u"ID_MAG"), dia.isEmpty() ? r.value(u"QTD_DIA") : dia,
                                   nc.isEmpty() ? r.value(u"NIV_CONJ") : nc, r.value(u"ATRIBUTO"), r.value(u"TIPO"),
                                   r.value(u"ID_CLA"), r.value(u"CIRCULO"), campo);
}

// The class block of a description: the text in braces after "----<class>----".
std::optional<QString> blocoClasse(const QString &descricao, const QString &nomeClasse)
{
    const QString marca = QStringLiteral("----") + nomeClasse + QStringLiteral("----");
    const qsizetype m = descricao.indexOf(marca);
    // Two kinds of nothing are told apart: nullopt means the class has no heading and the caller
    // keeps the general field, while an empty text means a heading without a complete block, which
    // the caller still uses in place of that field.
    if (m < 0)
        return std::nullopt;
    const qsizetype a = descricao.indexOf(QLatin1Char('{'), m + marca.size());
    if (a < 0)
        return QString();
    const qsizetype f = descricao.indexOf(QLatin1Char('}'), a + 1);
    return f < 0 ? QString() : descricao.mid(a + 1, f - a - 1);
}

// Procedure C: each entry of "<MTT>" finds its text in the description, between the
// last "{" before "}" + its name and that "}"; the last text registered is answered.
QString entradasMultiplas(const Entrada &e, const QString &campo, const QString &nomeClasse, const QString &origem,
                          bool criatura, const QString &sufixo)
{
    // Picks the list of names and the text to search. Without a heading for the class both come
    // from the entry at large; with one, the names come from the block in braces after the
    // heading.
    QString lista, descricao;
    const QString marca = QStringLiteral("----") + nomeClasse + QStringLiteral("----");
    const qsizetype m = e.descricao.indexOf(marca);
    if (m < 0) {
        lista = TagValue(QStringLiteral("<MTT>"), campo);
        descricao = e.descricao;
    } else {
        const qsizetype a = e.descricao.indexOf(QLatin1Char('{'), m + marca.size());
        const qsizetype f = a < 0 ? -1 : e.descricao.indexOf(QLatin1Char('}'), a + 1);
        const QString bloco = f < 0 ? QString() : e.descricao.mid(a + 1, f - a - 1);
        lista = TagValue(QStringLiteral("<MTT>"), bloco);
        // For a creature the search text starts at the heading and so includes the block; for the
        // character it starts after the block's "}". A heading without a full block leaves the
        // character nothing to search.
        descricao = criatura ? e.descricao.mid(m) : (f < 0 ? QString() : e.descricao.mid(f + 1).trimmed());
    }
    // With no entry in the list the field itself is answered, so the caller's later tag tests work
    // on the same text as before.
    QString ultimo = campo;
    const QStringList nomes = lista.split(QLatin1Char(';'));
    // The last piece of the split is left out, so every name needs its ";": "A;B;" gives A and B,
    // "A;B" only A.
    for (qsizetype i = 0; i + 1 < nomes.size(); ++i) {
        const QString &nome = nomes[i];
        // For "{um}A{dois}B" the name B is found at "}B". The text before it is "{um}A{dois", and
        // what follows its last "{" is "dois".
        const qsizetype fim = descricao.indexOf(QStringLiteral("}") + nome);
        // When the name is not found the whole search text stands in, again cut after its last "{"
        // if it has one.
        QString texto = fim < 0 ? descricao : descricao.left(fim);
        const qsizetype a = texto.lastIndexOf(QLatin1Char('{'));
        texto = a >= 0 ? texto.mid(a + 1) : texto;
        // The character's label puts the feat's name in brackets after the entry's; the creature's
        // adds the level suffix instead, since its feat has a line of its own in the registry.
        const QString rotulo = criatura ? nome + sufixo : nome + QStringLiteral(" (") + e.nome + QLatin1Char(')');
        registra(e, rotulo, texto, origem);
        ultimo = texto;
    }
    return ultimo;
}

// Modifier map: "|target=modifier|" for every feat of automation 3 that names another.
QString mapaModificadores(const QList<QString> &ids)
{
    // One modifier per feat: of several (Greater Rage at 11, Mighty Rage at 20) the later
    // row of the table, gained later, supersedes the earlier.
    QList<std::pair<QString, QString>> pares;
    for (const QString &id : ids) {
        const Entrada e = talentoSep(id);
        // Automation "3" marks a feat that changes another one. Such a feat is not applied for
        // itself in the feat loops; its text reaches the sheet through this map.
        if (e.automacao == QLatin1String("3") && e.campo.contains(QLatin1String("<TAL>"))) {
            // The target is what stands between "<TAL>" and the next "[": "<TAL>12[" gives "12".
            // Without a "[" the target is empty, and no id lookup finds that pair.
            const qsizetype a = e.campo.indexOf(QLatin1String("<TAL>")) + 5;
            const qsizetype f = e.campo.indexOf(QLatin1Char('['), a);
            const QString alvo = f < 0 ? QString() : e.campo.mid(a, f - a);
            const auto achado = std::find_if(pares.begin(), pares.end(), [&alvo](const auto &p) { return p.first == alvo; });
            // Only the modifier's id is exchanged; the target keeps its first place in the list.
            // If feats 57 and then 58 both name 12, the map holds "|12=58|".
            if (achado != pares.end())
                achado->second = id;
            else
                pares.append({alvo, id});
        }
    }
    QString mapa;
    for (const auto &[alvo, id] : pares)
        mapa += QLatin1Char('|') + alvo + QLatin1Char('=') + id + QLatin1Char('|');
    return mapa;
}

// The modifier of a feat in the map, "" when none.
QString modificadorDe(const QString &mapa, const QString &id)
{
    // The bars and the "=" belong to the key, so that id 2 is not found inside "|12=57|". For id
    // 12 the text from after the "=" to the next bar is "57".
    const QString chave = QLatin1Char('|') + id + QLatin1Char('=');
    const qsizetype a = mapa.indexOf(chave);
    if (a < 0)
        return QString();
    const qsizetype ini = a + chave.size();
    return mapa.mid(ini, mapa.indexOf(QLatin1Char('|'), ini) - ini);
}

// The modifier's action, time, opportunity and maximum where it gives them.
void tomaColunas(Entrada &e, const Entrada &m)
{
    // Empty columns of the modifier leave the feat's own values alone. Name, field and automation
    // are not taken here, so the feat is still registered under its own name and judged by its own
    // automation.
    for (auto [de, para] : {std::pair{&m.acao, &e.acao}, std::pair{&m.tempo, &e.tempo},
                            std::pair{&m.oportunidade, &e.oportunidade}, std::pair{&m.max, &e.max}})
        if (!de->isEmpty())
            *para = *de;
}

// The cleaned list of abilities or materials: "-" and doubled commas become one ",".
QString limpaLista(QString lista)
{
    lista.replace(QLatin1Char('-'), QLatin1Char(','));
    lista.replace(QLatin1String(",,"), QLatin1String(","));
    lista.replace(QLatin1String(", ,"), QLatin1String(","));
    return lista;
}

// Steps 8 and 9: item abilities ("HAB") and materials ("MAT").
void habilidadesEMateriais(const QString &habilidades, const QString &materiais, const QString &modo,
                           int idClasse, bool criatura)
{
    // lista is a reference to the caller's text, so a Fonte must not outlive the call that fills
    // it.
    struct Fonte {
        const QString &lista;
        const char *tabela, *colunaNome, *prefixo;
        bool vazioInterpreta;
    };
    // The flag at the end marks the difference between the two sources: an ability without a
    // benefit class is still interpreted, a material without one is skipped.
    const Fonte fontes[] = {{habilidades, "habilidades", "HABILIDADE", "HAB", true},
                            {materiais, "materiais", "NOME", "MAT", false}};
    for (const Fonte &f : fontes) {
        // limpaLista comes first because lists may be parted with "-" as well as ",": "4-9" must
        // become the ids 4 and 9, not be read as one number.
        for (qlonglong id : idsDaLista(limpaLista(f.lista))) {
            const QString i = QString::number(id);
            const QString tabela = QLatin1String(f.tabela);
            const QString nome = Regras::Nome(tabela, QLatin1String(f.colunaNome), i);
            const QString campo = Regras::Nome(tabela, QStringLiteral("BENEFICIOS"), i);
            const QString classe = Uteis::BenefitClass(campo, criatura);
            const QString origem = QLatin1String(f.prefixo) + QLatin1Char('_') + i;
            // Conditional entries are registered with fixed columns, since these two tables are
            // read only for name and field here. Their origin has an underscore ("HAB_4"), whereas
            // the spell-like owner below has none ("HAB4").
            if (classe == kBC) {
                Uteis::BenefitRegistry(QStringLiteral("6"), nome, campo, QString(), QStringLiteral("Variável"),
                                       QStringLiteral("0"), QStringLiteral("0"), origem);
            } else if (f.vazioInterpreta || !classe.isEmpty()) {
                // The whole field is interpreted, BFC text included; it is not split here. An
                // ability's field gets a comma at its end because qualidades passes over an entry
                // that no comma closes.
                interpreta(campo, modo, origem, idClasse);
                if (campo.contains(QLatin1String("<ESP>")))
                    qualidades(campo + (f.vazioInterpreta ? QStringLiteral(",") : QString()), modo);
            }
            if (campo.contains(QLatin1String("<HSM>")))
                Uteis::AddSpellLikeAbility(QLatin1String(f.prefixo) + i, QString(), QString(), QString(), QString(),
                                           QString(), QString(), QString(), campo);
        }
    }
}

// The acting owner of the spell-like ability and quality routines for one run.
class Atuante {
public:
    // Sets the acting owner and keeps the former one; the destructor puts it back on every way
    // out, exceptions included. The object must be a named local variable, as a temporary would
    // restore the owner at once.
    explicit Atuante(const QString &dono) : m_antes(Uteis::DonoAtuante()) { Uteis::DonoAtuante() = dono; }
    ~Atuante() { Uteis::DonoAtuante() = m_antes; }

private:
    QString m_antes;
};

// Rows may be shorter than the table is wide; a missing cell reads as empty. Only the upper end is
// checked, so coluna must not be negative.
QString celulaSep(const QStringList &linha, int coluna)
{
    return coluna < linha.size() ? linha[coluna] : QString();
}

// Only ever lengthens a row. It has to run before a cell is written or indexed directly, since
// celulaSep covers reading alone.
void garanteColunas(QStringList &linha, int colunas)
{
    while (linha.size() < colunas)
        linha.append(QString());
}

// The items' shared fields: from the item unless a custom code stands for it.
Entrada item(const QString &id)
{
    auto col = [&](const char *c) { return Uteis::ItemLookup(id, QLatin1String(c), QString()); };
    return {col("ITEM"), col("BENEFICIOS"), {}, col("ID_ACAO"), col("TEMPO"), col("OPORTUNIDADE"), col("MAX"),
            col("AUTOMACAO")};
}

// Body slots: the word in ESPACO and the sheet's [Espaco] key.
const std::pair<const char *, const char *> kEspacos[] = {
    {"Cabeça", "Cabeça"}, {"Olhos", "Olhos"},   {"Pescoço", "Pescoço"}, {"Ombros", "Ombros"}, {"Torso Sobre", "TorsoSobre"},
    {"Torso", "Torso"},   {"Cintura", "Cintura"}, {"Braço", "Braço"},   {"Escudo", "Escudo"}, {"Mãos", "Mãos"},
    {"Dedo", "Dedo1"},    {"Dedo", "Dedo2"},    {"Pés", "Pés"},
};

bool vestido(const QString &id, const QString &nome, IFontesSeparar *fontes)
{
    const QString espaco = Uteis::ItemLookup(id, QStringLiteral("ESPACO"), QString());
    // An item whose ESPACO is "Off" counts as worn without a look at the slots.
    if (espaco == QLatin1String("Off"))
        return true;
    const QString meu = Uteis::StripBreaks(nome);
    // The search goes on after a slot that holds something else, which is why "Dedo" is listed
    // twice: the item may be on Dedo1 or Dedo2. The words hold accents, so they are read as UTF-8.
    for (const auto &[palavra, chave] : kEspacos)
        if (espaco.contains(QString::fromUtf8(palavra)) &&
            Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("L"), QStringLiteral("Espaco"), QString::fromUtf8(chave)) ==
                meu)
            return true;
    // Only an item with a BASE may also count as worn by being among the sheet's attacks. Without
    // a source for the attack names that question is answered with no.
    if (Uteis::ItemLookup(id, QStringLiteral("BASE"), QString()).isEmpty() || !fontes)
        return false;
    for (const QString &ataque : fontes->NomesAtaque())
        if (Uteis::StripBreaks(ataque) == meu)
            return true;
    return false;
}

// An item's own list of spell-like abilities: "id[uses][level][class]-...".
void listaHsmItem(const QString &valor, const QString &dono, const QString &campo)
{
    // The added "-" closes the last entry, and doubled ones are reduced so that they make no empty
    // entries in between. The loop below then leaves out the empty piece after the final "-".
    QString v = valor + QLatin1Char('-');
    while (v.contains(QLatin1String("--")))
        v.replace(QLatin1String("--"), QLatin1String("-"));
    const QStringList entradas = v.split(QLatin1Char('-'));
    for (qsizetype i = 0; i + 1 < entradas.size(); ++i) {
        const QString &e = entradas[i];
        const qsizetype a = e.indexOf(QLatin1Char('['));
        QStringList cols;
        static const QRegularExpression colchete(QStringLiteral("\\[([^\\]]*)\\]"));
        // Each bracket pair gives one column, an empty pair an empty one: "12[3][5][]" yields id
        // 12, 3 uses, level 5 and no class.
        for (auto it = colchete.globalMatch(e); it.hasNext();)
            cols.append(it.next().captured(1));
        // Missing brackets are filled with empty columns, because cols[0] to cols[2] are read
        // below without a test.
        while (cols.size() < 3)
            cols.append(QString());
        Uteis::AddSpellLikeAbility(dono, a >= 0 ? e.left(a) : e, cols[0], cols[1], QString(), QStringLiteral("1"), cols[2],
                                   QString(), campo);
    }
}

// Steps 1 to 3: the master's grant and the traits and flaws the campaign counts.
void concessaoECaracteristicas(IFontesSeparar *fontes)
{
    const QString cmp = Sessao().vID_CMP;
    const QString bonus = Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("L"), QStringLiteral("Grupo"),
                                          QStringLiteral("Bonus"));
    // The grant is interpreted whenever there is text, without asking for its benefit class, and
    // its origin carries the campaign's id.
    if (!bonus.isEmpty()) {
        interpreta(bonus, QStringLiteral("P"), QStringLiteral("MST_") + cmp, 0);
        if (bonus.contains(QLatin1String("<HSM>")))
            Uteis::AddSpellLikeAbility(QStringLiteral("MST") + cmp, QString(), QString(), QString(), QString(),
                                       QString(), QString(), QString(), bonus);
    }
    struct Tipo {
        int tipo, conta;
        const char *chave, *prefixo;
    };
    const Tipo tipos[] = {{0, Campanha().vCaracteristicas, "Carcact0", "CAR_"},
                          {1, Campanha().vDefeitos, "Defeito0", "DEF_"}};
    for (const Tipo &t : tipos) {
        // The campaign's count sets how many keys are read, but never more than three: a count of
        // 5 still stops at "Carcact03". Empty names are passed over without ending the loop.
        for (int k = 1; k <= 3 && k <= t.conta; ++k) {
            const QString nome = Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("L"), QStringLiteral("Persona"),
                                                 QLatin1String(t.chave) + QString::number(k));
            if (nome.isEmpty())
                continue;
            // Only the first record counts. When there is none, the entry keeps an empty field and
            // is registered under the sheet's name, with the bare prefix as origin.
            RecordReader r(fontes ? fontes->Caracteristica(t.tipo, nome) : QString());
            Entrada e;
            QString id;
            if (r.next()) {
                id = r.value(u"ID");
                e.campo = r.value(u"BENEFICIOS");
                e.acao = r.value(u"ID_ACAO");
                e.max = r.value(u"MAX");
                e.automacao = r.value(u"AUTOMACAO");
            }
            e.nome = nome;
            e.tempo = QStringLiteral("Padrão");
            e.oportunidade = QStringLiteral("0");
            const QString origem = QLatin1String(t.prefixo) + id;
            // Whatever lacks "<BF>" is registered, so a trait without automatic effect still shows
            // up in the registry; only a marked one is interpreted.
            if (!e.campo.contains(QLatin1String("<BF>")))
                registra(e, nome, e.campo, origem);
            else
                interpreta(e.campo, QStringLiteral("P"), origem, 0);
        }
    }
}

// Step 4 for both owners: a domain's fixed, conditional and spell-like parts.
void dominios(const QString &lista, const QString &modo, bool criatura)
{
    for (qlonglong id : idsDaLista(lista)) {
        const QString i = QString::number(id);
        const QString origem = QStringLiteral("DOM_") + i;
        const Entrada e = dominio(id);
        QString campo = e.campo;
        const QString classe = Uteis::BenefitClass(campo, criatura);
        if (classe == kBF) {
            interpreta(campo, modo, origem, 3);
            // Qualities come before a special attack: a field with both tags is read for its
            // qualities only. The attack branch is for creatures.
            if (campo.contains(QLatin1String("<ESP>")))
                qualidades(campo, modo);
            else if (criatura && campo.contains(QLatin1String("<AES>")))
                ataqueEspecialSep(id, e.nome, campo, QString(), modo, true);
        } else if (classe == kBFC) {
            // The conditional part must be registered first, because the next line overwrites
            // campo with the fixed part. The "<HSM>" test after the branches then sees that fixed
            // part.
            registra(e, e.nome, Uteis::DivideBFC(campo, QStringLiteral("C")), origem);
            campo = Uteis::DivideBFC(campo, QStringLiteral("F"));
            interpreta(campo, modo, origem, 3);
        } else if (classe == kBC) {
            registra(e, e.nome, campo, origem);
        }
        if (campo.contains(QLatin1String("<HSM>")))
            Uteis::AddSpellLikeAbility(QStringLiteral("DOM") + i, QString(), QString(), QString(), QString(), QString(),
                                       QString(), QString(), campo);
    }
}

// The modifier's text with the class marker this feat's field asks for.
QString textoModificado(const QString &campo, const QString &texto, bool criatura)
{
    // The modifier's text replaces the feat's whole field; what the feat keeps is its class, so
    // that a conditional feat stays conditional under a modifier marked "<BF>". A feat that is
    // itself "<BF>" takes the text unchanged.
    if (campo.contains(QLatin1String("<BF>")))
        return texto;
    // For a creature the "<BF>" marks are removed and the feat's own marker is put in front:
    // "<BC>" with "<BF>X" gives "<BC>X". For the character, below, the markers are exchanged where
    // they stand.
    if (criatura) {
        QString t = texto;
        trocaSemCaixaSep(t, QStringLiteral("<BF>"), QString());
        if (campo.contains(QLatin1String("<BC>")))
            return QStringLiteral("<BC>") + t;
        if (campo.contains(QLatin1String("<BFC>")))
            return QStringLiteral("<BFC>") + t;
        return t;
    }
    QString t = texto;
    if (campo.contains(QLatin1String("<BC>"))) {
        trocaSemCaixaSep(t, QStringLiteral("<BFC>"), QStringLiteral("<BC>"));
        trocaSemCaixaSep(t, QStringLiteral("<BF>"), QStringLiteral("<BC>"));
    } else if (campo.contains(QLatin1String("<BFC>"))) {
        // "<BF>" is matched as a whole tag, so "<BFC>" is left for the second pass.
        trocaSemCaixaSep(t, QStringLiteral("<BF>"), QStringLiteral("<BFC>"));
        trocaSemCaixaSep(t, QStringLiteral("<BC>"), QStringLiteral("<BFC>"));
    }
    return t;
}

// "<LST>value|" items become "<ELE>" + the chosen value.
void escolhaLista(QString &campo, const QString &escolha)
{
    // The listed value is read first because it is part of the text to replace. Every copy of the
    // tag with that value is exchanged, in any letter case.
    const QString valor = TagValue(QStringLiteral("<LST>"), campo);
    trocaSemCaixaSep(campo, QStringLiteral("<LST>") + valor, QStringLiteral("<ELE>") + escolha);
}

}

FontesSepararConsulta::FontesSepararConsulta(Consulta consulta, std::function<QStringList()> ataques)
    : m_consulta(std::move(consulta)), m_ataques(std::move(ataques))
{
}

QString FontesSepararConsulta::Caracteristica(int tipo, const QString &nome)
{
    // Both functions may be empty; the answer is then an empty text here and an empty list in
    // NomesAtaque.
    if (!m_consulta)
        return QString();
    // The name goes into the condition as text, so each quote in it is doubled: "D'Água" becomes
    // "D''Água". Otherwise the quote would end the SQL string early.
    return m_consulta(QStringLiteral("comum"), QStringLiteral("caracteristicas"),
                      QStringLiteral("ID,BENEFICIOS,AUTOMACAO,MAX,ID_ACAO"),
                      QStringLiteral("TIPO = ") + QString::number(tipo) + QStringLiteral(" and CARACTERISTICA = '") +
                          QString(nome).replace(QLatin1Char('\''), QLatin1String("''")) + QStringLiteral("' Order by ID"));
}

QStringList FontesSepararConsulta::NomesAtaque() { return m_ataques ? m_ataques() : QStringList(); }

namespace Uteis {

IFontesSeparar *&FontesSeparar()
{
    // Answers a reference to the pointer itself, so the program sets the source by assigning to
    // the call. It is null until then, which the users here test for, and the object is never
    // deleted here.
    static IFontesSeparar *fontes = nullptr;
    return fontes;
}

void SepararBeneficios()
{
    ProcAtual() = QStringLiteral("Uteis.SepararBeneficios");
    TraceProc();
    // Qualities and spell-like abilities added during this run belong to the sheet; the former
    // owner returns when the function ends.
    const Atuante atuante(QStringLiteral("Ficha"));
    IFontesSeparar *fontes = FontesSeparar();
    const QString P = QStringLiteral("P");
    TEstadoPersonagem &st = EstadoPersonagem();

    concessaoECaracteristicas(fontes);
    dominios(st.dominios, P, false);

    // Step 5: the modifier map, with the daily-use columns emptied.
    Tabela &tal = st.talentos;
    QList<QString> ids;
    // Row 0 is passed over here and in step 6. The columns are emptied in a pass of their own
    // because "[D+n]" in step 6 may add uses to a row further down, which clearing row by row
    // would wipe out.
    for (int i = 1; i < tal.size(); ++i) {
        if (!temDigitoSep(celulaSep(tal[i], ColTalento::Id)))
            continue;
        garanteColunas(tal[i], ColTalento::Colunas);
        for (int c : {ColTalento::TextoClasse, ColTalento::Extra, ColTalento::UsosDia})
            tal[i][c].clear();
        ids.append(QString::number(inteiroSep(DigitsOnly(tal[i][ColTalento::Id])).value_or(0)));
    }
    // The ids and columns are announced before mapaModificadores and the feat loop look them up
    // one by one.
    PreparaTalentos(ids, {QStringLiteral("TALENTO"), QStringLiteral("BENEFICIOS"), QStringLiteral("DESCRICAO"),
                          QStringLiteral("ID_ACAO"), QStringLiteral("TEMPO"), QStringLiteral("OPORTUNIDADE"),
                          QStringLiteral("MAX"), QStringLiteral("AUTOMACAO")});
    const QString mapa = mapaModificadores(ids);

    // Step 6: feats and class features. A feat whose effects stack counts each time it is
    // taken, each further time under an origin of its own ("TAL_314+"): the same origin
    // stored again stands once, as any other feat taken twice must.
    QHash<qlonglong, int> vezes;
    for (int i = 1; i < tal.size(); ++i) {
        if (!temDigitoSep(celulaSep(tal[i], ColTalento::Id)))
            continue;
        const qlonglong numero = inteiroSep(DigitsOnly(tal[i][ColTalento::Id])).value_or(0);
        const QString id = QString::number(numero);
        // Only a stacking feat is counted, so any other always has number 1 and thus the same
        // origin. The second taking of feat 314 gets "TAL_314+".
        const QString origem = OrigemTalento(numero, TalentoAcumula(id) ? ++vezes[numero] : 1);
        const QString parametro = tal[i][ColTalento::Tipo];
        const QString origemLinha = tal[i][ColTalento::Origem];
        // The class is what stands before the first "_" of the row's origin: "Mago_3" gives
        // "Mago". An origin without "_" is taken whole, and an unknown name ends as class id 0.
        const QString nomeClasse = origemLinha.contains(QLatin1Char('_'))
                                       ? origemLinha.left(origemLinha.indexOf(QLatin1Char('_')))
                                       : origemLinha;
        const int idClasse = idDaClasse(nomeClasse);
        Entrada e = talentoSep(id);
        // The suffix is shared state that rotulo reads after the class block has been handled. It
        // is cleared for every feat so that one feat's suffix does not stick to the next one's
        // label.
        st.sufixoNivel.clear();
        QString campo = e.campo;
        // Only the first "TSL" is replaced by the row's parameter; an empty parameter simply
        // removes it.
        if (const qsizetype t = campo.indexOf(QLatin1String("TSL")); t >= 0)
            campo.replace(t, 3, parametro);
        QString descricao = e.descricao;
        if (const auto bloco = blocoClasse(e.descricao, nomeClasse)) {
            descricao = *bloco;
            campo = ClassLevelFeats(*bloco, QString::number(idClasse), id);
        }
        // This comes after the class block, since textoModificado looks for the class marker in
        // the field as it stands by then, and before the list choice, so that a "<LST>" in the
        // modifier's text gets the chosen value as well.
        if (const QString m = modificadorDe(mapa, id); !m.isEmpty()) {
            const Entrada mod = talentoSep(m);
            tomaColunas(e, mod);
            campo = textoModificado(campo, mod.campo, false);
        }
        if (campo.contains(QLatin1String("<LST>")) && !parametro.isEmpty())
            escolhaLista(campo, parametro);
        // An empty class skips the branches below, so a modifier feat is neither interpreted nor
        // registered on its own. The tests for "<HSM>", "<DIA>" and "[D+" do not depend on the
        // class.
        const QString classe = e.automacao == QLatin1String("3") ? QString() : BenefitClass(campo, false);
        const QString rotulo = e.nome + st.sufixoNivel;
        if (classe == kBF) {
            interpreta(campo, P, origem, idClasse);
            if (campo.contains(QLatin1String("<ESP>")))
                qualidades(campo, P, parametro);
            else if (campo.contains(QLatin1String("<AES>")))
                ataqueEspecialSep(inteiroSep(id).value_or(0), e.nome, campo, descricao, P, false);
        } else if (classe == kBFC) {
            registra(e, rotulo, DivideBFC(campo, QStringLiteral("C")), origem);
            interpreta(DivideBFC(campo, QStringLiteral("F")), P, origem, idClasse);
        } else if (classe == kBC && !campo.contains(QLatin1String("<MTT>"))) {
            registra(e, rotulo, campo, origem);
        } else if (classe == kBC) {
            // campo becomes the last text registered, and the tag tests that follow look at that
            // text instead of the feat's field.
            campo = entradasMultiplas(e, campo, nomeClasse, origem, false, QString());
        }
        if (campo.contains(QLatin1String("<HSM>")))
            habilidadesHsm(QStringLiteral("ID_TAL"), inteiroSep(id).value_or(0), QStringLiteral("TAL") + id, campo);
        if (campo.contains(QLatin1String("<DIA>")))
            tal[i][ColTalento::UsosDia] =
                ValorVariavel(TagValue(QStringLiteral("<DIA>"), campo), 1, idClasse, 0);
        // "[D+n]" with "<TAL>": n more daily uses for the feat named there.
        if (campo.contains(QLatin1String("[D+")) && campo.contains(QLatin1String("<TAL>"))) {
            QString alvo = TagValue(QStringLiteral("<TAL>"), campo);
            if (const qsizetype a = alvo.indexOf(QLatin1Char('[')); a >= 0)
                alvo = alvo.left(a);
            // The index is moved by two to the "+", so "[D+2]" gives "+2" with its sign. Without a
            // closing bracket the rest of the field is taken.
            const qsizetype d = campo.indexOf(QLatin1String("[D+")) + 2;
            const qsizetype f = campo.indexOf(QLatin1Char(']'), d);
            const QString parcela = f < 0 ? campo.mid(d) : campo.mid(d, f - d);
            const int soma = inteiroOu0Sep(ValorVariavel(parcela, 1, idClasse, 0));
            // Every row with that id gets the uses, not just the first. An empty cell counts as 0,
            // so adding 2 gives "2", and a row that holds "3" ends with "5".
            for (int j = 1; j < tal.size(); ++j)
                if (celulaSep(tal[j], ColTalento::Id) == alvo) {
                    garanteColunas(tal[j], ColTalento::Colunas);
                    tal[j][ColTalento::UsosDia] = QString::number(inteiroOu0Sep(tal[j][ColTalento::UsosDia]) + soma);
                }
        }
    }

    // Step 7: carried items.
    QStringList idsItens;
    // The same two tests stand at the head of the next loop: column 4 must be above 0 and column 1
    // must hold an id. Keep them alike, so that the items announced are the items read.
    for (const QStringList &linha : std::as_const(st.itens))
        if (inteiroOu0Sep(celulaSep(linha, 4)) > 0 && temDigitoSep(celulaSep(linha, 1)))
            idsItens << QString::number(inteiroSep(DigitsOnly(celulaSep(linha, 1))).value_or(0));
    PreparaItens(idsItens, {QStringLiteral("CLASSIFICACAO"), QStringLiteral("ITEM"), QStringLiteral("BENEFICIOS"),
                            QStringLiteral("ID_ACAO"), QStringLiteral("TEMPO"), QStringLiteral("OPORTUNIDADE"),
                            QStringLiteral("MAX"), QStringLiteral("AUTOMACAO"), QStringLiteral("ESPACO"),
                            QStringLiteral("BASE"), QStringLiteral("HABILIDADES"), QStringLiteral("MATERIAL")});
    QString habilidades, materiais;
    for (QStringList &linha : st.itens) {
        if (inteiroOu0Sep(celulaSep(linha, 4)) <= 0 || !temDigitoSep(celulaSep(linha, 1)))
            continue;
        const QString id = QString::number(inteiroSep(DigitsOnly(celulaSep(linha, 1))).value_or(0));
        // The row is widened to 16 cells because columns 2, 13 and 15 are used directly below. An
        // empty classification is filled in from the rules; one already there is left alone.
        garanteColunas(linha, 16);
        if (linha[15].isEmpty())
            linha[15] = ItemLookup(id, QStringLiteral("CLASSIFICACAO"), QString());
        const QString nome = linha[2];
        const QString custom = linha[13];
        const Entrada e = item(id);
        const QString origem = QStringLiteral("ITM_") + id;
        const bool veste = vestido(id, nome, fontes);
        // Text in column 13 makes the item a custom one: it replaces the field from the rules,
        // while action, time, opportunity and maximum still come from the item's entry.
        QString campo = custom.isEmpty() ? e.campo : custom;
        QString classe = BenefitClass(campo, false);
        // A standard item counts only when worn. With no class of its own it passes on its
        // abilities and materials; the comma added after each value keeps the ids of two items
        // apart.
        if (custom.isEmpty()) {
            if (!veste) {
                classe.clear();
            } else {
                if (classe.isEmpty()) {
                    for (auto [col, lista] : {std::pair{"HABILIDADES", &habilidades}, std::pair{"MATERIAL", &materiais}})
                        if (const QString v = ItemLookup(id, QLatin1String(col), QString()); !v.isEmpty())
                            *lista += v + QLatin1Char(',');
                }
                // A standard item's fixed benefits are not the interpreter's here.
                if (classe == kBF) {
                    classe.clear();
                } else if (classe == kBFC) {
                    classe = kBC;
                    campo = DivideBFC(campo, QStringLiteral("C"));
                }
            }
        } else {
            // A double weapon's second head brings abilities of its own.
            for (const QString &marca : {QStringLiteral("<CHAB>"), QStringLiteral("<HB2>")})
                if (campo.contains(marca))
                    habilidades += TagValue(marca, campo) + QLatin1Char(',');
            if (campo.contains(QLatin1String("<CMAT>")))
                materiais += TagValue(QStringLiteral("<CMAT>"), campo) + QLatin1Char(',');
            // Only the worn item's qualities count, and once: a ring in the pack resists nothing.
            if (veste && campo.contains(QLatin1String("<ESP>")))
                qualidades(campo, P);
        }
        // Only custom items get to the interpreter from here, since a standard item's BF was
        // cleared and its BFC turned into BC above. Fixed benefits need the item worn; a custom
        // item's conditional ones are registered either way.
        if (classe == kBF && veste) {
            interpreta(campo, P, origem, 0);
        } else if (classe == kBFC) {
            registra(e, nome, DivideBFC(campo, QStringLiteral("C")), origem);
            if (veste)
                interpreta(DivideBFC(campo, QStringLiteral("F")), P, origem, 0);
        } else if (classe == kBC && !e.acao.isEmpty()) {
            registra(e, nome, campo, origem);
        }
        if (campo.contains(QLatin1String("<HSM>"))) {
            const QString v = TagValue(QStringLiteral("<HSM>"), campo);
            // "][" shows that the field holds the item's own list, as in "12[3][5][2]"; any other
            // value sends the search to the item's rows in hsm.
            if (!v.contains(QLatin1String("][")))
                habilidadesHsm(QStringLiteral("ID_ITM"), inteiroSep(id).value_or(0), QStringLiteral("ITM") + id, campo);
            else
                listaHsmItem(v, QStringLiteral("ITM") + id, campo);
        }
    }
    // Runs after the loop because the lists are complete only then. Repeated ids are not merged:
    // an ability brought by two items is handled twice.
    habilidadesEMateriais(habilidades, materiais, P, 0, false);
}

void SepararBenMon(const TFontesCriatura &criatura)
{
    ProcAtual() = QStringLiteral("Uteis.SepararBenMon");
    TraceProc();
    // A creature must not write under the sheet's name: if the sheet is acting, the owner becomes
    // empty, and any other owner stays as it is.
    const Atuante atuante(DonoAtuante() == QLatin1String("Ficha") ? QString() : DonoAtuante());
    const QString M = QStringLiteral("M");
    // An empty owner leaves the interpreter's present creature in place.
    if (!criatura.dono.isEmpty())
        EstadoInterpretador().donoCriatura = criatura.dono;

    dominios(criatura.dominios, M, true);

    QList<QString> ids;
    for (qlonglong id : idsDaLista(criatura.talentos))
        ids.append(QString::number(id));
    const QString mapa = mapaModificadores(ids);

    int idClasse = inteiroOu0Sep(criatura.idClasse);
    QString nomeClasse =
        idClasse > 0 ? Regras::Nome(QStringLiteral("classe"), QStringLiteral("CLASSE"), QString::number(idClasse))
                     : QString();
    // A class name with "_" is used only up to its "(": "A_B(C)" becomes "A_B". Without a "(" the
    // name is emptied.
    if (nomeClasse.contains(QLatin1Char('_'))) {
        const qsizetype p = nomeClasse.indexOf(QLatin1Char('('));
        nomeClasse = p >= 0 ? nomeClasse.left(p) : QString();
    }

    // A feat whose effects stack counts each time the list holds it, each further time under
    // an origin of its own ("TAL_314+"); any other feat listed twice counts once.
    QHash<QString, int> vezes;
    for (const QString &id : ids) {
        // Every listing is counted, but a repeat goes on only when the feat stacks. Unlike in the
        // character's loop, another repeat is left before any of its effects run, spell-like
        // abilities included.
        const int vez = ++vezes[id];
        if (vez > 1 && !TalentoAcumula(id))
            continue;
        Entrada e = talentoSep(id);
        EstadoPersonagem().sufixoNivel.clear();
        const QString origem = OrigemTalento(id.toLongLong(), vez);
        QString campo = e.campo;
        if (const auto bloco = blocoClasse(e.descricao, nomeClasse))
            campo = ClassLevelFeats(*bloco, QString::number(idClasse), id);
        if (const QString m = modificadorDe(mapa, id); !m.isEmpty()) {
            const Entrada mod = talentoSep(m);
            tomaColunas(e, mod);
            campo = textoModificado(campo, mod.campo, true);
        }
        // A creature has no choices of its own: "<LST>" stays as written.
        const QString classe = e.automacao == QLatin1String("3") ? QString() : BenefitClass(campo, true);
        const QString sufixo = EstadoPersonagem().sufixoNivel;
        if (classe == kBF) {
            interpreta(campo, M, origem, idClasse);
            if (campo.contains(QLatin1String("<ESP>")))
                qualidades(campo, M);
        } else if (classe == kBFC) {
            registra(e, e.nome + sufixo, DivideBFC(campo, QStringLiteral("C")), origem);
            interpreta(DivideBFC(campo, QStringLiteral("F")), M, origem, idClasse);
        } else if (classe == kBC && !campo.contains(QLatin1String("<MTT>"))) {
            registra(e, e.nome + sufixo, campo, origem);
        } else if (classe == kBC) {
            // The feat itself is registered first with an empty field; its entries follow, each
            // with its own text.
            registra(e, e.nome + sufixo, QString(), origem);
            idClasse = idDaClasse(nomeClasse);
            campo = entradasMultiplas(e, campo, nomeClasse, origem, true, sufixo);
        }
        if (campo.contains(QLatin1String("<HSM>")))
            habilidadesHsm(QStringLiteral("ID_TAL"), inteiroSep(id).value_or(0), QStringLiteral("TAL") + id, campo);
    }

    QString habilidades, materiais;
    IGradeIniciativa *grade = EstadoBeneficios().grade;
    // The creature's gear is read only when the call comes from the initiative window and a row is
    // selected there, since that row's type decides where the record is looked up.
    if (Sessao().CallingFormName == QLatin1String("FrmINI") && grade && grade->CurrentRow() >= 0) {
        QString chave = criatura.dono;
        // A troop's key loses its last part: "Tropa_4_1" becomes "Tropa_4". Without any "_" it
        // becomes empty, and then no record is read.
        if (chave.contains(QLatin1String("Tropa"))) {
            const qsizetype u = chave.lastIndexOf(QLatin1Char('_'));
            chave = u >= 0 ? chave.left(u) : QString();
        }
        // "CRI_3_2" first becomes "MON_3_2", and the first two parts of that give "MON_3".
        if (const qsizetype c = chave.indexOf(QLatin1String("CRI")); c >= 0) {
            chave.replace(c, 3, QStringLiteral("MON"));
            // The tracker's key adds the label's number ("CRI_3_2"); the prepared creature
            // is stored under its own number alone.
            chave = chave.section(QLatin1Char('_'), 0, 1);
        }
        QStringList tags = {QStringLiteral("ARD"), QStringLiteral("ESC")};
        for (int n = 1; n <= 10; ++n)
            tags.append(QStringLiteral("ARM") + QString::number(n));
        const QString tipo = grade->Cell(ColunaGrade::TP, grade->CurrentRow());
        QString registro;
        if (tipo == QLatin1String("TRP") && !chave.isEmpty())
            registro = MemIniOp(Doc::Ini, QStringLiteral("L"), chave, QStringLiteral("Monstro"));
        else if (tipo == QLatin1String("CRI") && !chave.isEmpty())
            registro = MemIniOp(Doc::Ini, QStringLiteral("L"), QStringLiteral("Criaturas"), chave);
        for (const QString &tag : tags) {
            const QString nome = GetTag(registro, tag);
            if (nome.isEmpty())
                continue;
            // The record names its gear by text, so the id is looked up from the name. An answer
            // that is no number or 0 means an unknown item, which is passed over.
            const QString id = ItemLookup(QString(), QStringLiteral("ITEM"), nome);
            if (inteiroOu0Sep(id) == 0)
                continue;
            const Entrada e = item(id);
            QString campo = e.campo;
            QString classe = BenefitClass(campo, true);
            // The tags take the place of a wearing test. Items without a class pass on abilities
            // and materials, the conditional part is registered if the item has an action, and
            // fixed benefits are not interpreted here.
            if (classe.isEmpty()) {
                for (auto [col, lista] : {std::pair{"HABILIDADES", &habilidades}, std::pair{"MATERIAL", &materiais}})
                    if (const QString v = ItemLookup(id, QLatin1String(col), QString()); !v.isEmpty())
                        *lista += v + QLatin1Char(',');
            } else if (classe == kBFC) {
                classe = kBC;
                campo = DivideBFC(campo, QStringLiteral("C"));
            }
            if (classe == kBC && !e.acao.isEmpty())
                registra(e, e.nome, campo, QStringLiteral("ITM_") + id);
            if (campo.contains(QLatin1String("<HSM>")))
                habilidadesHsm(QStringLiteral("ID_ITM"), inteiroSep(id).value_or(0), QStringLiteral("ITM") + id, campo);
        }
    }
    // When the gear was not read both lists are empty and this call adds nothing.
    habilidadesEMateriais(habilidades, materiais, M, idClasse, true);
}

}
