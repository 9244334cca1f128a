// Three ogres built on the real rules database: the state, page and summary are kept as
// golden files, and their numbers are checked against the printed stat blocks of the same
// creatures (tests/creatures/dados/srd-ogros.json). Every difference must be one we know
// about and can name the reason of.
//
// TAVRO_GABARITOS=1 rewrites the golden files instead of comparing them.
#include "BancoMemoria.h"
#include "Beneficios.h"
#include "MontaCriatura.h"
#include "PainelBestiario.h"
#include "PassosCriatura.h"
#include "ResumoCriatura.h"
#include "Numeros.h"
#include "Sessao.h"
#include "TabelasRegras.h"
#include "Tags.h"
#include "TextoPagina.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace {

// Answers the builder from plain fields that monte fills, so a build runs with no window. Setters
// that later answers depend on (level, size, size tag) store their value; the other callbacks do
// nothing or give a fixed answer.
class Painel : public IPainelCriatura {
public:
    // The skill table as the pane fills it when it opens the creature.
    QVector<QStringList> pericias;
    // The last text the builder showed for skill points; despejo writes it after the [pericias]
    // heading.
    QString pontosPericia;
    QVector<QStringList> *Pericias() override { return &pericias; }
    void MostraPontosPericia(const QString &t) override { pontosPericia = t; }
    QString nivel;
    // Stays at -1 until a level is selected, so a creature built with no class has no level index.
    int nivelIndice = -1;
    int tamanhoTag = 0;
    QString tamanho;
    QString tend1, tend2;
    QString escudo;

    QString Modelo2() override { return {}; }
    int Modelo2Indice() override { return 0; }
    bool Regra() override { return false; }
    QString Nivel() override { return nivel; }
    int NivelIndice() override { return nivelIndice; }
    // Keeps the text and the zero-based index in step: "4" gives index 3. Text that is not a
    // number converts to 0 and so gives -1, the same as no selection.
    void SelecionaNivel(const QString &n) override
    {
        nivel = n;
        nivelIndice = n.toInt() - 1;
    }
    int TamanhoTag() override { return tamanhoTag; }
    void DefineTamanhoTag(int t) override { tamanhoTag = t; }
    void DefineTamanhoCalculado(const QString &) override {}
    QString Tamanho() override { return tamanho; }
    void MostraTamanho(const QString &t) override { tamanho = t; }
    QString Tendencia1() override { return tend1; }
    QString Tendencia2() override { return tend2; }
    void AcrescentaClasse(const QString &) override {}
    void RetiraClasse(const QString &) override {}
    void ZeraDadosVida() override {}
    QString NomeDado() override { return {}; }
    bool Feminino() override { return false; }
    bool PvMaximo() override { return false; }
    int EscudoIndice() override { return 0; }
    // No request can carry a shield: the name is blank and the bonus index is -1 for every build.
    QString Escudo() override { return {}; }
    int EscudoBonusIndice() override { return -1; }
    QString EscudoBonus() override { return {}; }
    void HabilitaTendencias(bool) override {}
    void PreencheVagasTalento(int) override {}
    // An alert marks the test as failed but does not stop it, so the comparisons that follow still
    // run and show what the build left behind.
    void Alerta(const QString &t) override { ADD_FAILURE() << "alert: " << t.toStdString(); }
    // The weapon slots as the pane opens them.
    TSlotArma armas[2];
    // Slots are counted from 1: Arma(1) is armas[0], the one whose enhancement monte can set. n
    // must be 1 or 2, as nothing checks it. The slot is returned by value, so a caller's changes
    // do not reach the array.
    TSlotArma Arma(int n) override { return armas[n - 1]; }
};

// Holds the last page the builder loaded. The golden HTML is compared with this text as it stands,
// while the checker reads it through semTags.
class Pagina : public IPaginaCriatura {
public:
    QString html;
    void Carrega(const QString &h) override { html = h; }
};

// What a build is asked to make, as the pane would ask it.
struct Pedido {
    // Used by confere alone, like the printed name below it. Tests that call monte directly leave
    // both blank.
    const char *gabarito;   // golden file name
    const char *srd;        // the printed stat block's name
    const char *criatura;
    const char *dv;
    // Six scores in the order Str, Dex, Con, Int, Wis, Cha. The checker relies on the same order
    // when it reads the abilities back by position.
    QStringList atributos;
    // This field and those after it have defaults, so a request can stop early. They must not be
    // null: monte looks at the first character of some of them to see whether anything was asked.
    const char *modelo = "";
    const char *classe = "";   // class added by the user, with its level
    const char *nivel = "";
    const char *armadura = "";
    const char *bonusArmadura = "";
    const char *melhoriaArma1 = "";   // the enhancement box of weapon slot 1
};

// Differences from the printed stat blocks that we know of. A listed difference that
// no longer shows fails too, so the list only ever holds what is still true.
struct Diferenca {
    // Together with campo this is the lookup key. Both must be spelled exactly as the JSON name
    // and as a key made by valoresSrd ("skill Climb", "attack slam"), because an entry is reached
    // only while walking those keys.
    const char *srd;
    const char *campo;
    const char *razao;
};
// Shared by three entries, since a ring of protection counts towards armour class, touch and
// flat-footed alike.
constexpr const char *kRing = "ring of protection +1: worn items other than armour and shield are not among the builder's arguments";
// Armour does not count against touch attacks, so the zombie lists armour class and flat-footed
// but not touch, which must still match the printed value.
constexpr const char *kListedArmour =
    "the ogre's listed hide armour (+3) stays on its zombie: a template keeps the creature's listed items";
constexpr const char *kRanksOfTheClass = "the class levels' skill ranks are the master's to give in the pane";
// One entry for each creature and field. If a pair were listed twice, confereSrd would take the
// later one.
const std::vector<Diferenca> kDiferencas = {
    {"Ogre Zombie", "armour class", kListedArmour},
    {"Ogre Zombie", "flat-footed", kListedArmour},
    {"Ogre, 4th-Level Barbarian", "hit points",
     "the class dice count the first at its maximum and then alternate halves (the printed block averages)"},
    {"Ogre, 4th-Level Barbarian", "armour class", kRing},
    {"Ogre, 4th-Level Barbarian", "touch", kRing},
    {"Ogre, 4th-Level Barbarian", "flat-footed", kRing},
    {"Ogre, 4th-Level Barbarian", "feats", "the feat of the barbarian's own slot (Power Attack) is the master's to choose in the pane"},
    {"Ogre", "skill Climb", "the rules data gives the ogre 0 Climb ranks; the printed +5 counts 3"},
    {"Ogre, 4th-Level Barbarian", "skill Climb", kRanksOfTheClass},
    {"Ogre, 4th-Level Barbarian", "skill Jump", kRanksOfTheClass},
    {"Ogre, 4th-Level Barbarian", "skill Listen", kRanksOfTheClass},
    {"Ogre, 4th-Level Barbarian", "skill Hide",
     "the skills line adds no size modifier to Hide (Large -4) and the Dexterity it reads is the creature's own"},
    {"Ogre, 4th-Level Barbarian", "land speed",
     "the barbarian's fast movement joins the base speed before the armour slows it (15 to 10,5); the printed block "
     "adds it after (12 to 9, then 12)"},
    {"Ogre, 4th-Level Barbarian", "attack javelin",
     "a weapon row that follows the base attack shows its iterative attacks thrown too (+6/+1); the printed block throws one"},
    {"Ogre Zombie", "attack slam", "the zombie template has no slam among its attack rows in the rules data"},
    {"Ogre Zombie", "special qualities",
     "the zombie's single actions and undead traits are the template's text, not qualities; the ogre's low-light vision stays"},
    {"Ogre, 4th-Level Barbarian", "special qualities",
     "trap sense and uncanny dodge are class features, listed with the feats"},
};

// Gives the page as plain text. linhaPagina and the attack reader split it at newlines and match
// from the start of each line, so a change in how the text is broken up changes what they find.
QString semTags(const QString &html)
{
    return TextoDaPagina(html);
}

// "–1", "+3" and "—" as the stat blocks print them.
QString sinal(QString s)
{
    // The typographic dashes become ASCII minus signs, so "–1" can be read as -1, and a "—" score
    // comes out as the "-" that modificador knows.
    s.replace(QChar(0x2013), QLatin1Char('-')).replace(QChar(0x2014), QLatin1Char('-'));
    return s.trimmed();
}

// Reads the first whole number in the text, with its sign: "16 (–1 size)" gives 16 and "+3" gives
// 3. Text with no number gives 0, so a blank field cannot be told from a printed zero.
int inteiro(const QString &s)
{
    static const QRegularExpression re(QStringLiteral("[-+]?\\d+"));
    const QRegularExpressionMatch m = re.match(sinal(s));
    return m.hasMatch() ? m.captured().toInt() : 0;
}

// Writes feet as the page writes metres, at 0.3 m a foot, with a decimal comma and no trailing
// zero: 40 ft gives 12.0 and then "12", 35 ft gives 10.5 and then "10,5".
QString metros(int pes)
{
    return QString::number(pes * 0.3, 'f', 1).replace(QStringLiteral(".0"), QString()).replace(QLatin1Char('.'), QLatin1Char(','));
}

// A "-" means the creature has no such score, as with an undead's Constitution, and adds nothing.
// Without this case it would be converted to a score of 0 and bring a penalty.
int modificador(const QString &valor)
{
    return valor == QLatin1String("-") ? 0 : Uteis::AbilityModifier(valor.toInt());
}

// The printed values, named as the checker compares them.
std::map<std::string, QString> valoresSrd(const QJsonObject &o)
{
    // confereSrd walks this map, so its keys decide what is compared. A field put in under a
    // condition, such as damage reduction, is not compared for a block that does not print it.
    std::map<std::string, QString> v;
    static const QHash<QString, QString> tamanhos{{"Large", "Grande"}, {"Medium", "Médio"}, {"Huge", "Enorme"}};
    static const QHash<QString, QString> tipos{{"Giant", "Gigante"}, {"Undead", "Morto-Vivo"}};
    // A word missing from the table passes through as printed. It then shows up as a mismatch with
    // its own name in the message instead of a blank.
    v["size"] = tamanhos.value(o["size"].toString(), o["size"].toString());
    v["type"] = tipos.value(o["type"].toString(), o["type"].toString());

    QString dv = o["hit_dice"].toString();
    const qsizetype p = dv.indexOf(QLatin1Char('('));
    // Hit points are the first number after the parenthesis, so they must be read before the next
    // line cuts that part off. In "4d8+11 (29 hp)" this gives 29.
    v["hit points"] = QString::number(inteiro(dv.mid(p + 1)));
    dv = dv.left(p).trimmed();
    // Only the dice are compared, not the bonus added to them: "4d8+16 plus 4d12+16" ends as "4d8
    // mais 4d12".
    dv.remove(QRegularExpression(QStringLiteral("[-+–]\\d+")));
    v["hit dice"] = dv.replace(QStringLiteral(" plus "), QStringLiteral(" mais ")).simplified();

    v["initiative"] = QString::number(inteiro(o["initiative"].toString()));

    // The total is the first number of the line. Touch and flat-footed are found by their labels,
    // so the list of modifiers in between does not matter.
    const QString ca = sinal(o["armor_class"].toString());
    v["armour class"] = QString::number(inteiro(ca));
    QRegularExpressionMatch m = QRegularExpression(QStringLiteral("touch (\\d+)")).match(ca);
    v["touch"] = m.captured(1);
    m = QRegularExpression(QStringLiteral("flat-footed (\\d+)")).match(ca);
    v["flat-footed"] = m.captured(1);

    // One printed field holds both values: "+3/+12" gives a base attack of 3 and a grapple of 12.
    v["base attack"] = QString::number(inteiro(o["base_attack_grapple"].toString().section(QLatin1Char('/'), 0, 0)));
    v["grapple"] = QString::number(inteiro(sinal(o["base_attack_grapple"].toString().section(QLatin1Char('/'), 1, 1))));
    // The feats by name, without their choices, sorted.
    {
        QStringList feats;
        // "Weapon Focus (greatclub)" is cut to "Weapon Focus". A lone dash means no feats and is
        // skipped, which leaves an empty text to compare.
        for (const QString &f : sinal(o["feats"].toString()).split(QStringLiteral(", "), Qt::SkipEmptyParts))
            if (f != QLatin1String("-"))
                feats << f.section(QLatin1Char('('), 0, 0).trimmed();
        // Both sides are sorted and stripped of repeats, so neither the order nor a feat taken
        // twice counts as a difference.
        feats.sort();
        feats.removeDuplicates();
        v["feats"] = feats.join(QStringLiteral(", "));
    }
    // Skill totals as printed (armour-check penalty included, as on our page).
    static const QHash<QString, QString> pericias{{"Climb", "Escalar"}, {"Hide", "Esconder-se"}, {"Jump", "Saltar"},
                                                  {"Listen", "Ouvir"},  {"Spot", "Observar"}};
    for (const QString &parte : sinal(o["skills"].toString()).split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
        // Accepts one word and a signed number and nothing else. Converting the number drops its
        // plus sign, so "Climb +5" is stored as "5", the form valoresMontados also produces.
        const QRegularExpressionMatch pm = QRegularExpression(QStringLiteral("^(\\w+) ([-+]\\d+)$")).match(parte.trimmed());
        if (pm.hasMatch() && pericias.contains(pm.captured(1)))
            v["skill " + pm.captured(1).toStdString()] = QString::number(pm.captured(2).toInt());
    }

    const char *habs[6] = {"Str", "Dex", "Con", "Int", "Wis", "Cha"};
    const QString abil = sinal(o["abilities"].toString());
    // Kept beyond this loop because the saves further down take their ability modifiers from it.
    // It has to be filled first.
    QString atributos[6];
    for (int i = 0; i < 6; ++i) {
        m = QRegularExpression(QString::fromLatin1(habs[i]) + QStringLiteral(" (\\d+|-)")).match(abil);
        atributos[i] = m.captured(1);
        v[std::string("ability ") + habs[i]] = atributos[i];
    }

    // "10 ft./10 ft." becomes "3/3", with no unit, to match the text that follows the page's own
    // label.
    m = QRegularExpression(QStringLiteral("(\\d+) ft\\./(\\d+) ft\\.")).match(o["space_reach"].toString());
    v["space/reach"] = metros(m.captured(1).toInt()) + QLatin1Char('/') + metros(m.captured(2).toInt());

    const QString desl = o["speed"].toString();
    // The first number is the speed as worn. In "30 ft. in hide armor; base speed 40 ft." the land
    // speed is 9 and the base land speed, read by its label below, is 12.
    v["land speed"] = metros(inteiro(desl));
    m = QRegularExpression(QStringLiteral("base speed (\\d+) ft")).match(desl);
    if (m.hasMatch())
        v["base land speed"] = metros(m.captured(1).toInt());

    const QString salvas = sinal(o["saves"].toString());
    const char *chaves[3] = {"Fort", "Ref", "Will"};
    const char *campos[3] = {"fortitude", "reflex", "will"};
    // Positions in atributos of the ability behind each save: Con for Fortitude, Dex for Reflex,
    // Wis for Will.
    const int deQual[3] = {2, 1, 4};
    for (int i = 0; i < 3; ++i) {
        m = QRegularExpression(QString::fromLatin1(chaves[i]) + QStringLiteral(" ([-+]?\\d+)")).match(salvas);
        // Takes the ability out of the printed total to get the save on its own, which is what the
        // summary tags hold: Fort +6 with Con 15 (+2) gives 4. The next line keeps the total for
        // the page's figure, so each save is checked twice.
        v[campos[i]] = QString::number(m.captured(1).toInt() - modificador(atributos[deQual[i]]));
        v[std::string(campos[i]) + " with ability"] = QString::number(m.captured(1).toInt());
    }
    // Damage reduction and spell resistance where the block prints them.
    static const QHash<QString, QString> rdTipos{{"slashing", "cortante"}, {"magic", "mágica"}, {"silver", "prata"},
                                                 {"bludgeoning", "concussão"}, {"piercing", "perfurante"}};
    m = QRegularExpression(QStringLiteral("[Dd]amage reduction (\\d+)/(\\w+)")).match(o["special_qualities"].toString());
    if (m.hasMatch())
        v["damage reduction"] = m.captured(1) + QLatin1Char('/') + rdTipos.value(m.captured(2), m.captured(2));
    // The attacks of the full attack by weapon: "+16/+11 2d8+13".
    static const QHash<QString, QString> armas{{"greatclub", "Clava Grande"}, {"javelin", "Azagaia"}, {"slam", "Pancada"}};
    for (const QString &parte : sinal(o["full_attack"].toString()).split(QStringLiteral(" or "), Qt::SkipEmptyParts)) {
        // The optional group at the front skips a weapon's own enhancement. "+1 greatclub +16/+11
        // melee (2d8+13)" is filed under "attack greatclub" as "+16/+11 2d8+13".
        const QRegularExpressionMatch am = QRegularExpression(
            QStringLiteral("^(?:\\+\\d+ )?(\\w+) ([-+]\\d+(?:/[-+]\\d+)*) (?:melee|ranged) \\(([^)]+)\\)")).match(parte.trimmed());
        if (am.hasMatch() && armas.contains(am.captured(1)))
            v["attack " + am.captured(1).toStdString()] = am.captured(2) + QLatin1Char(' ') + am.captured(3);
    }
    // The special qualities under our names, sorted.
    {
        // Keys are in lower case because each printed quality is lowered before the lookup. One
        // that is not here keeps its printed wording and so fails to match the page.
        static const QHash<QString, QString> qualidades{
            {"darkvision 60 ft.", "Visão no Escuro 18 m"}, {"low-light vision", "Visão na Penumbra"},
            {"damage reduction 5/slashing", "Redução de Dano 5/cortante"}, {"single actions only", "Ações Limitadas"},
            {"undead traits", "Traços de Morto-Vivo"}, {"trap sense +1", "Sentir Armadilhas +1"},
            {"uncanny dodge", "Esquiva Sobrenatural"}};
        QStringList q;
        for (const QString &parte : sinal(o["special_qualities"].toString()).split(QStringLiteral(", "), Qt::SkipEmptyParts))
            q << qualidades.value(parte.trimmed().toLower(), parte.trimmed());
        q.sort();
        v["special qualities"] = q.join(QStringLiteral(", "));
    }
    const QString rm = o["spell_resistance"].toString();
    if (!rm.trimmed().isEmpty())
        v["spell resistance"] = QString::number(inteiro(rm));
    return v;
}

// Gives each test its own database copy, pane and page, and resets the rules state that is shared
// between tests. The members depend on their order: passos needs painel, and monta needs painel,
// pagina and passos, so those must be declared first.
class GabaritoCriaturaTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // A pointer, because the database can be opened only once SetUp has made the copy.
    std::unique_ptr<BancoMemoria> banco;
    Painel painel;
    Pagina pagina;
    // Built as the program's pane builds: with the creature rules.
    Criaturas::TPassosCriatura passos{painel};
    // Takes its collaborators at construction. What differs between builds reaches it through
    // painel, EstadoCriatura() and the arguments of MontaMON.
    TMontaCriatura monta{painel, pagina, &passos};

    void SetUp() override
    {
        // The builder writes its benmon rows: work on a copy of the built database.
        const QString copia = dir.filePath(QStringLiteral("dd.dll"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(TAVRO_BINARY_DIR "/data/dd.dll"), copia));
        // QFile::copy carries the permissions over, so a copy of a read-only database would refuse
        // the builder's rows without this.
        QFile::setPermissions(copia, QFile::ReadOwner | QFile::WriteOwner);
        banco = std::make_unique<BancoMemoria>(copia);
        Uteis::LimpaCachesRegras();
        // These accessors return objects that outlive a test. Without the reset, talents, classes
        // or bonuses of one creature would still be there when the next is built.
        EstadoBeneficios() = TEstadoBeneficios();
        CriaturaRegras() = TCriaturaRegras();
        EstadoCriatura() = TEstadoCriatura();
        Sessao().vMontando = false;
        Sessao().vID_CMP = QStringLiteral("0");
    }
    void TearDown() override
    {
        EstadoBeneficios() = TEstadoBeneficios();
        EstadoCriatura() = TEstadoCriatura();
        CriaturaRegras() = TCriaturaRegras();
        Uteis::LimpaCachesRegras();
        // Goes last, after the shared state is cleared, and before the fixture's destruction
        // removes the temporary folder that holds the file.
        banco.reset();
    }

    // Returns the first row as column name to text and ignores later ones. No match gives an empty
    // record, which is what monte tests for. With id set, the value is bound through bindId
    // instead of as text.
    TRegistroCriatura linha(const QString &sql, const QString &valor, bool id = false)
    {
        Sql::Comando q = banco->Prepara(sql);
        if (id)
            q.bindId(1, valor);
        else
            q.bind(1, valor);
        TRegistroCriatura r;
        if (q.step())
            for (int c = 0; c < q.colunas(); ++c)
                r.insert(q.nome(c), q.texto(c));
        return r;
    }

    // What the pane does before it builds: the catalogue row, its type, its own class
    // levels (or the user's class), the alignment boxes.
    void monte(const Pedido &p)
    {
        TEstadoCriatura &e = EstadoCriatura();
        // Must come first: the type, alignment, skills, weapon slots and the creature's own class
        // are all looked up from this record.
        e.registro = linha(QStringLiteral("SELECT * FROM monstro WHERE MONSTRO = ?"), QString::fromUtf8(p.criatura));
        ASSERT_FALSE(e.registro.isEmpty()) << p.criatura;
        e.registroTipo = linha(QStringLiteral("SELECT * FROM tipo WHERE NOME = ?"), e.registro.value("TIPO"));
        painel.tend1 = e.registro.value("TENDENCIA1");
        painel.tend2 = e.registro.value("TENDENCIA2");
        painel.pericias = QVector<QStringList>(60, QStringList(10));
        Bestiario::TabelaPericias(painel.pericias, e.registro.value("ID").toLongLong(), true);
        Bestiario::SlotsDaCriatura(e.registro.value("ID").toLongLong(), painel.armas, Bestiario::ArmasDoPainel());
        // Written after SlotsDaCriatura has filled the slots, as filling them afterwards could
        // wipe the requested bonus.
        if (*p.melhoriaArma1)
            painel.armas[0].melhoria = QString::fromUtf8(p.melhoriaArma1);
        // A class in the request takes the place of the creature's own. With none, ID_CLA and
        // NIV_CLA of the catalogue row are used, and a creature with neither keeps the empty class
        // record and the level index of -1.
        if (*p.classe) {
            e.registroClasse = linha(QStringLiteral("SELECT * FROM classe WHERE CLASSE = ?"), QString::fromUtf8(p.classe));
            ASSERT_FALSE(e.registroClasse.isEmpty()) << p.classe;
            painel.SelecionaNivel(QString::fromUtf8(p.nivel));
        } else if (!e.registro.value("ID_CLA").trimmed().isEmpty()) {
            e.registroClasse = linha(QStringLiteral("SELECT * FROM classe WHERE ID = ?"), e.registro.value("ID_CLA"), true);
            if (!e.registro.value("NIV_CLA").trimmed().isEmpty())
                painel.SelecionaNivel(e.registro.value("NIV_CLA"));
        }
        TArgumentosCriatura a;
        a.qtdDv = QString::fromUtf8(p.dv);
        a.modelo = QString::fromUtf8(p.modelo);
        // value(i) gives an empty text past the end, so a list with fewer than six scores does not
        // read out of range.
        for (int i = 0; i < 6; ++i)
            a.atributos[i] = p.atributos.value(i);
        a.armadura = QString::fromUtf8(p.armadura);
        a.bonus = QString::fromUtf8(p.bonusArmadura);
        // The build comes last because it reads what was put into the shared state and the pane
        // above.
        monta.MontaMON(a);
    }

    // Runs one request through all the checks. The page is kept in a second golden file named
    // after the first, so "ogro.txt" goes with "ogro.html".
    void confere(const Pedido &p)
    {
        monte(p);
        // An ASSERT in monte leaves only monte, so the failure has to be noticed here. Going on
        // would compare a creature that was not built, or, in rewrite mode, save it as the golden
        // file.
        if (HasFatalFailure())
            return;
        confereGabarito(p.gabarito);
        confereArquivo(QString::fromUtf8(p.gabarito).replace(QStringLiteral(".txt"), QStringLiteral(".html")), pagina.html);
        confereSrd(p.srd);
        confereLeitor();
    }

    // The summary reader gives back every field of every attack entry.
    void confereLeitor()
    {
        // A round trip: the parsed attacks are written out again in the summary's own layout and
        // must equal the ATQ tag character for character. A new field in the summary's entries has
        // to be added both to the reader and to the format below.
        const QString atq = Uteis::GetTag(EstadoCriatura().resumo, QStringLiteral("ATQ"));
        QString relido;
        // The place between %2 and %3 is written empty, so the summary must leave it empty too.
        // The multiplier is given two decimals, so 1.5 is written as 1.50.
        for (const Criaturas::TAtaqueResumo &a : Criaturas::LeResumoCriatura(EstadoCriatura().resumo).ataques)
            relido += QStringLiteral("<AR%1>|%2||%3|%4|%5|%6|%7|%8|%9|</AR%1>|")
                          .arg(a.numero)
                          .arg(a.idItem, a.tipo, a.habilidade)
                          .arg(a.ataque)
                          .arg(a.dano)
                          .arg(QString::number(a.multiplicador, 'f', 2), a.bonus, a.quantidade);
        EXPECT_EQ(relido.toStdString(), atq.toStdString());
    }

    // Returns what follows the label on the first line that starts with it, or an empty text when
    // there is none. A renamed label therefore appears as blank values in the comparison, not as
    // an error here.
    QString linhaPagina(const QString &rotulo)
    {
        for (const QString &l : semTags(pagina.html).split(QLatin1Char('\n')))
            if (l.startsWith(rotulo))
                return l.mid(rotulo.size()).trimmed();
        return {};
    }

    // Everything a build leaves, as text: the golden file.
    QString despejo()
    {
        // The order and wording of these lines are the golden file's format. Any change here, even
        // a renamed label, makes the stored files differ until they are rewritten.
        const TEstadoCriatura &e = EstadoCriatura();
        const TCriaturaRegras &r = CriaturaRegras();
        QStringList d;
        d << QStringLiteral("[estado]");
        d << QStringLiteral("id=") + e.id << QStringLiteral("tipo=") + e.registroTipo.value("NOME")
          << QStringLiteral("modelos=") + e.idModelo1 + QLatin1Char(',') + e.idModelo2
          << QStringLiteral("classe=") + e.idClasse + QLatin1Char(' ') + e.registroClasse.value("CLASSE") +
                 QStringLiteral(" niveis=") + QString::number(e.niveisClasse)
          << QStringLiteral("tamanho=") + e.tamanho << QStringLiteral("nd=") + QString::number(e.nd)
          << QStringLiteral("pv=") + QString::number(e.pv) << QStringLiteral("rd=") + e.rd()
          << QStringLiteral("dados de vida=") + QString::number(r.dadosVida) << QStringLiteral("bba=") + QString::number(r.bba)
          << QStringLiteral("deslocamento reduzido=") + QString::number(r.deslocamentoReduzido);
        QStringList at, mo;
        for (int i = 0; i < 6; ++i) {
            at << QString::number(r.atributos[i]);
            mo << QString::number(r.modificadores[i]);
        }
        d << QStringLiteral("atributos=") + at.join(QLatin1Char(' ')) << QStringLiteral("modificadores=") + mo.join(QLatin1Char(' '));
        for (int i = 0; i < e.movimento().size(); ++i)
            d << QStringLiteral("movimento[%1]=").arg(i) + e.movimento()[i].join(QLatin1Char('|'));
        const TValoresPagina &v = monta.Valores();
        d << QStringLiteral("ca=%1 toque=%2 surpresa=%3 penalidade=%4").arg(v.ca).arg(v.toque).arg(v.surpresa).arg(v.penalidade);
        d << QStringLiteral("tropa ca=%1 toque=%2 surpresa=%3 ini=%4 dado=%5")
                 .arg(v.caTropa)
                 .arg(v.toqueTropa)
                 .arg(v.surpresaTropa)
                 .arg(v.iniBeneficios)
                 .arg(v.dadoClasse);
        d << QStringLiteral("titulo=") + v.titulo;
        d << QStringLiteral("rm=") + QString::number(e.rm) << QStringLiteral("regeneracao=") + QString::number(e.regeneracao);
        d << QStringLiteral("[talentos] vagas=") + QString::number(e.vagasTalento) + QStringLiteral(" lista=") + e.listaTalentos;
        // Rows with nothing in them are left out, so unused talent slots do not show in the golden
        // file. Special and spell rows are written as they are.
        for (const QStringList &l : e.talentos)
            if (!l.join(QString()).isEmpty())
                d << l.join(QLatin1Char('|'));
        d << QStringLiteral("[especiais]");
        for (const QStringList &l : e.especiais)
            d << l.join(QLatin1Char('|'));
        d << QStringLiteral("[magicas]");
        for (const QStringList &l : e.magicas)
            d << l.join(QLatin1Char('|'));
        d << QStringLiteral("[benmon]");
        // The sort is needed because SQL promises no row order without it, and the golden file
        // compares text line by line.
        Sql::Comando q = banco->Prepara(
            QStringLiteral("SELECT TIPO, ID_TP, BFC, ORG, NAT, DEF, CUM, ARD, ESC, MOV FROM benmon WHERE ID_PM = 'Mon_0' "
                           "ORDER BY TIPO, ID_TP, BFC, ORG"));
        while (q.step()) {
            QStringList l;
            for (int c = 0; c < q.colunas(); ++c)
                l << q.texto(c);
            d << l.join(QLatin1Char('|'));
        }
        d << QStringLiteral("[pericias] ") + painel.pontosPericia;
        // Only the readable text goes here. The markup is compared through the separate HTML file.
        d << QStringLiteral("[pagina]") << semTags(pagina.html);
        d << QStringLiteral("[resumo]") << e.resumo;
        return d.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }

    void confereGabarito(const char *nome) { confereArquivo(QString::fromUtf8(nome), despejo()); }

    void confereArquivo(const QString &nome, const QString &atual)
    {
        const QString caminho = QStringLiteral(TAVRO_SOURCE_DIR "/tests/creatures/dados/") + nome;
        // Tests whether the variable is set, not its value, so TAVRO_GABARITOS=0 rewrites too.
        // Rewriting goes to the source tree and returns before any comparison, but the checks
        // against the printed blocks still run.
        if (qEnvironmentVariableIsSet("TAVRO_GABARITOS")) {
            QFile f(caminho);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(atual.toUtf8());
            return;
        }
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString() << " (TAVRO_GABARITOS=1 writes it)";
        EXPECT_EQ(atual.toStdString(), QString::fromUtf8(f.readAll()).toStdString()) << nome.toStdString();
    }

    // The builder's values under the checker's names.
    std::map<std::string, QString> valoresMontados()
    {
        // Takes values from the state where it holds them and from the page's text where the
        // printed form is the thing to check. Keys must be spelled as in valoresSrd; one that is
        // missing is reported as "(none)".
        std::map<std::string, QString> v;
        const TEstadoCriatura &e = EstadoCriatura();
        v["size"] = e.tamanho;
        v["type"] = e.registroTipo.value("NOME");
        QString dv = linhaPagina(QStringLiteral("Dados de Vida:"));
        dv = dv.left(dv.indexOf(QLatin1Char('('))).trimmed();
        v["hit dice"] = dv.remove(QRegularExpression(QStringLiteral("[-+]\\d+"))).simplified();
        v["hit points"] = QString::number(e.pv);
        // Compared as the page writes it, so it has to look like a plain converted number, with no
        // plus sign.
        v["initiative"] = linhaPagina(QStringLiteral("Iniciativa:"));
        v["armour class"] = QString::number(monta.Valores().ca);
        v["touch"] = QString::number(monta.Valores().toque);
        v["flat-footed"] = QString::number(monta.Valores().surpresa);
        v["base attack"] = QString::number(int(CriaturaRegras().bba));
        const char *habs[6] = {"Str", "Dex", "Con", "Int", "Wis", "Cha"};
        const QStringList hab = linhaPagina(QStringLiteral("Habilidades:")).split(QStringLiteral(", "));
        for (int i = 0; i < 6; ++i)
            v[std::string("ability ") + habs[i]] = hab.value(i).section(QLatin1Char(' '), 1, 1).remove(QLatin1Char(','));
        v["space/reach"] = linhaPagina(QStringLiteral("Espaço/Alcance:"));
        // Land speed as worn, and the base speed the page names beside an armour that slows.
        const QString desl = linhaPagina(QStringLiteral("Deslocamento:"));
        const QRegularExpressionMatch terra = QRegularExpression(QStringLiteral("^(\\d+(,\\d+)?) ?m")).match(desl);
        v["land speed"] = terra.captured(1);
        const QRegularExpressionMatch base = QRegularExpression(QStringLiteral("deslocamento base (\\d+(,\\d+)?)m")).match(desl);
        // When the page names no base speed, nothing slows the creature and the land speed is also
        // the base.
        v["base land speed"] = base.hasMatch() ? base.captured(1) : terra.captured(1);
        const QString r = e.resumo;
        // Returns the content between a summary tag's two ends, or an empty text when the tag is
        // absent. One arg() call fills both places of %1.
        auto tag = [&](const char *t) {
            const QRegularExpressionMatch m =
                QRegularExpression(QStringLiteral("<%1>([^<]*)</%1>").arg(QString::fromLatin1(t))).match(r);
            return m.captured(1);
        };
        v["fortitude"] = tag("FRT");
        v["reflex"] = tag("REF");
        v["will"] = tag("VON");
        const QString salvas = linhaPagina(QStringLiteral("Testes de Resistência:"));
        const char *rotulos[3] = {"Fort", "Ref", "Von"};
        const char *campos[3] = {"fortitude", "reflex", "will"};
        for (int i = 0; i < 3; ++i) {
            const QRegularExpressionMatch m =
                QRegularExpression(QString::fromLatin1(rotulos[i]) + QStringLiteral(" ([-+]?\\d+)")).match(salvas);
            v[std::string(campos[i]) + " with ability"] = QString::number(m.captured(1).toInt());
        }
        const QRegularExpressionMatch ag =
            QRegularExpression(QStringLiteral("Agarrar/Agarrado: ([-+]\\d+)")).match(linhaPagina(QStringLiteral("Manobras Especiais:")));
        v["grapple"] = QString::number(ag.captured(1).toInt());
        static const QHash<QString, QString> pericias{{"Escalar", "Climb"}, {"Esconder-se", "Hide"}, {"Saltar", "Jump"},
                                                      {"Ouvir", "Listen"},  {"Observar", "Spot"}};
        for (const QString &parte : linhaPagina(QStringLiteral("Perícias:")).split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
            // Splits at the last blank so that a name of several words stays whole: "Esconder-se
            // -8" gives the name and -8.
            const qsizetype b = parte.lastIndexOf(QLatin1Char(' '));
            if (b > 0 && pericias.contains(parte.left(b).trimmed()))
                v["skill " + pericias.value(parte.left(b).trimmed()).toStdString()] = QString::number(parte.mid(b + 1).toInt());
        }
        {
            // Our feat names as printed, class features left out.
            static const QHash<QString, QString> nomes{{"Vitalidade", "Toughness"}, {"Foco em Arma", "Weapon Focus"},
                                                       {"Ataque Poderoso", "Power Attack"}};
            QStringList feats;
            for (const QStringList &t : e.talentos)
                if (nomes.contains(t.value(1)))
                    feats << nomes.value(t.value(1));
            feats.sort();
            feats.removeDuplicates();
            v["feats"] = feats.join(QStringLiteral(", "));
        }
        v["damage reduction"] = e.rd();
        v["spell resistance"] = QString::number(e.rm);
        // Attack lines by weapon: the bonuses and the damage, "+14/+9 2d8+12".
        static const QHash<QString, QString> armas{{"Clava Grande", "greatclub"}, {"Azagaia", "javelin"}, {"Pancada", "slam"}};
        for (const QString &l : semTags(pagina.html).split(QLatin1Char('\n'))) {
            const QRegularExpressionMatch am = QRegularExpression(
                QStringLiteral("^(?:Ataque:|ou|e) (?:\\d+ )?([^:+]+?)(?: \\+\\d+)?: ([-+]\\d+(?:/[-+]\\d+)*) \\(Dano: (\\S+)")).match(l);
            if (am.hasMatch() && armas.contains(am.captured(1)))
                v["attack " + armas.value(am.captured(1)).toStdString()] = am.captured(2) + QLatin1Char(' ') + am.captured(3);
        }
        {
            QStringList q;
            for (const QString &parte : linhaPagina(QStringLiteral("Qualidades Especiais:")).split(QLatin1Char(','), Qt::SkipEmptyParts))
                if (!parte.trimmed().isEmpty())
                    q << parte.trimmed();
            q.sort();
            v["special qualities"] = q.join(QStringLiteral(", "));
        }
        return v;
    }

    // Compares each printed field with the built one and settles it against kDiferencas. Printed
    // fields lead the loop, so a value that only the builder has is not looked at.
    void confereSrd(const char *nomeSrd)
    {
        QFile f(QStringLiteral(TAVRO_SOURCE_DIR "/tests/creatures/dados/srd-ogros.json"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QJsonObject srd;
        for (const QJsonValue &c : QJsonDocument::fromJson(f.readAll()).object()["criaturas"].toArray())
            if (c.toObject()["name"].toString() == QString::fromUtf8(nomeSrd))
                srd = c.toObject();
        // Catches a name that is not in the JSON. Otherwise the printed values would come from an
        // empty object.
        ASSERT_FALSE(srd.isEmpty()) << nomeSrd;
        const std::map<std::string, QString> esperado = valoresSrd(srd);
        const std::map<std::string, QString> montado = valoresMontados();
        for (const auto &[campo, valor] : esperado) {
            const Diferenca *listada = nullptr;
            for (const Diferenca &d : kDiferencas)
                if (std::string(d.srd) == nomeSrd && campo == d.campo)
                    listada = &d;
            const QString nosso = montado.count(campo) ? montado.at(campo) : QStringLiteral("(none)");
            // The list works both ways: an unlisted field must match and a listed one must differ.
            // For the Ogre Zombie, touch has to be equal and armour class unequal. How far a
            // listed field differs is not checked here; the golden file is what holds its value.
            if (nosso == valor)
                EXPECT_EQ(listada, nullptr) << nomeSrd << " " << campo << " now matches (" << valor.toStdString()
                                            << "): take it off the list of differences";
            else
                EXPECT_NE(listada, nullptr) << nomeSrd << " " << campo << ": printed " << valor.toStdString() << ", built "
                                            << nosso.toStdString();
        }
    }
};

}

TEST_F(GabaritoCriaturaTest, Ogre)
{
    // The three blanks are template, class and level, given to reach the armour that follows them.
    confere({"ogro.txt", "Ogre", "Ogro", "4", {"21", "8", "15", "6", "10", "7"}, "", "", "", "Gibão de Peles"});
}

// Built from the ogre's own 4 dice: the zombie doubles them to the catalogue's 8.
TEST_F(GabaritoCriaturaTest, OgreZombieFromTheOgresHitDice)
{
    // The scores are the living ogre's. No ability is on the zombie's list of differences, so the
    // template has to turn them into exactly the printed zombie's.
    confere({"ogro-zumbi.txt", "Ogre Zombie", "Ogro", "4", {"21", "8", "15", "6", "10", "7"}, "Zumbi"});
}

// The zombie's and the skeleton's challenge tables give every zombie and skeleton of the
// catalogue (the SRD's own, from the kobold zombie to the red dragon skeleton) its challenge.
TEST_F(GabaritoCriaturaTest, TheZombieAndSkeletonTablesGiveTheCataloguesChallenges)
{
    // Works on the catalogue alone, with no build. The inner query picks the row of the template's
    // table whose range DV_I to DV_F holds the creature's hit dice, with the template chosen by
    // the start of the name. It yields NULL when no range covers the dice.
    Sql::Comando q = banco->Prepara(QStringLiteral(
        "SELECT m.MONSTRO, m.ND, (SELECT n.ND FROM modelo_nd n WHERE n.ID_MOD = "
        "(SELECT ID FROM modelo WHERE MODELO = CASE WHEN m.MONSTRO LIKE 'Zumbi%' THEN 'Zumbi' ELSE 'Esqueleto' END) "
        "AND n.DV_I <= m.QTD_DV AND n.DV_F >= m.QTD_DV) FROM monstro m "
        "WHERE m.MONSTRO LIKE 'Zumbi %' OR m.MONSTRO LIKE 'Esqueleto de %'"));
    int vistos = 0;
    while (q.step()) {
        ++vistos;
        SCOPED_TRACE(q.texto(0).toStdString());
        // Comes before the comparison because text that is not a number converts to 0, which would
        // hide a missing range behind an ordinary mismatch.
        ASSERT_FALSE(q.nulo(2));
        EXPECT_NEAR(q.texto(1).toDouble(), q.texto(2).toDouble(), 0.001);
    }
    // Without the count, a name pattern that found nothing would leave the loop unentered and the
    // test passing. It has to be updated when such creatures are added to the catalogue.
    EXPECT_EQ(vistos, 17);
}

TEST_F(GabaritoCriaturaTest, OgreWithFourBarbarianLevels)
{
    // The first "4" is the ogre's own dice and the second its barbarian levels. Of the two "+1",
    // the first is the armour's bonus and the second goes to weapon slot 1.
    confere({"ogro-barbaro.txt", "Ogre, 4th-Level Barbarian", "Ogro", "4", {"26", "11", "18", "8", "10", "4"}, "", "Bárbaro",
             "4", "Gibão de Peles", "+1", "+1"});
}

// The catalogue's challenge already counts the creature's own class level: a goblin
// warrior stays the book's 1/3, and each level added on top still counts one.
TEST_F(GabaritoCriaturaTest, AGoblinWarriorKeepsItsFractionalChallenge)
{
    // No class is asked for, so monte takes the goblin's own from the catalogue row. The golden
    // and printed names are blank because confere is not called.
    monte({"", "", "Goblin, Combatente de 1º Nível", "0", {"11", "13", "12", "10", "9", "6"}});
    ASSERT_FALSE(HasFatalFailure());
    // The tolerance lets a third kept as a rounded decimal such as 0.33 pass, while the page must
    // still show it as the fraction.
    EXPECT_NEAR(EstadoCriatura().nd, 1.0 / 3, 0.01);
    EXPECT_EQ(linhaPagina(QStringLiteral("Nível de Desafio:")).toStdString(), "1/3");
}

TEST_F(GabaritoCriaturaTest, LevelsAddedToAGoblinWarriorRaiseItsChallenge)
{
    // Naming the class sends monte down the user's branch, so level 3 is selected in place of the
    // catalogue's level. The expected challenge on the page is a whole number, with no third left
    // over.
    monte({"", "", "Goblin, Combatente de 1º Nível", "0", {"11", "13", "12", "10", "9", "6"}, "", "Combatente", "3"});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(linhaPagina(QStringLiteral("Nível de Desafio:")).toStdString(), "2");
}
