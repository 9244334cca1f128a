// Allies built on the real rules database, their figures checked against the printed stat
// blocks: the three ogres of the bestiary's check as controlled creatures, and a wolf, a
// cat and a heavy warhorse as a pet, an animal companion, a familiar and a special mount,
// the printed blocks adjusted by the kind's table where the ally has one. Every difference
// must be one we know about and can name the reason of; a listed difference that no longer
// shows fails too. The stat block's lines, attack table and summaries of the ogres and the
// wolf companion are golden files (TAVRO_GABARITOS=1 rewrites them).
#include "AliadosFixture.h"

#include "AjusteAliado.h"

#include "Listas.h"
#include "Numeros.h"
#include "RegrasCriatura.h"
#include "RecursosAliado.h"
#include "Tags.h"
#include "TextoPagina.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <vector>

namespace {

using ValoresGabarito = std::map<std::string, QString>;

// One ally to build and the printed block to hold it against. The cases fill it by position, so
// the order of the members matters, and a case may stop early and leave the later ones at their
// defaults. The printed name and the creature differ where a template or class is added: "Ogre
// Zombie" is built from the creature "Ogro" with the template "Zumbi".
struct PedidoGabarito {
    const char *srd;       // the printed stat block
    const char *arquivo;   // its file
    const char *criatura;
    const char *tipo;      // ally kind
    const char *fonte;     // ally source
    // Dice count as typed into the builder's arguments, before the kind's table adds its own: the
    // wolf companion asks for "2" and is expected to come out with 6d8.
    const char *dv;
    // Six scores in the order Strength, Dexterity, Constitution, Intelligence, Wisdom, Charisma. A
    // template or ally kind still changes them, so the zombie is given the living ogre's scores.
    QStringList atributos;
    // Names of a template and a class in the rules data; an empty string means the ally has none.
    const char *modelo = "";
    const char *classe = "";
    QVector<TClasseMestre> mestre = {};
    // The kind's table on the printed values.
    std::function<void(ValoresGabarito &)> ajuste = {};
    // Whether the first attack (bonus and damage) is checked too.
    bool ataque = false;
};

// A field where the built ally is known to differ. Here srd is compared with the case name given
// to confere, not with the printed block's name, so the entry is "Cat as a familiar" and not
// "Cat"; campo is a key of ValoresGabarito.
struct DiferencaGabarito {
    const char *srd;
    const char *campo;
    const char *razao;
};

const std::vector<DiferencaGabarito> kDiferencasGabarito = {
    {"Ogre Zombie", "challenge",
     "the dice above the ogre's own count one challenge per step of the undead type's dice, as the bestiary counts them "
     "(the printed zombie takes the zombie table's challenge)"},
    {"Cat as a familiar", "hit dice",
     "a familiar counts its master's level as its hit dice (the game uses it for every effect of hit dice), with the "
     "magical beast's die"},
};

// Turns the en dash and the em dash into a plain hyphen. Without it a printed minus would not be
// read as a sign, and a printed dash for a missing score would not equal the "-" that monte
// writes.
QString sinalGabarito(QString s)
{
    s.replace(QChar(0x2013), QLatin1Char('-')).replace(QChar(0x2014), QLatin1Char('-'));
    return s.trimmed();
}

// The first whole number in the text with its sign, so "+3" gives 3; text with no digits gives 0.
int inteiroGabarito(const QString &s)
{
    static const QRegularExpression re(QStringLiteral("[-+]?\\d+"));
    const QRegularExpressionMatch m = re.match(sinalGabarito(s));
    return m.hasMatch() ? m.captured().toInt() : 0;
}

// Brings a printed block to the keys and spellings that monte uses for the built ally, because
// confere compares the two maps as text. A key left out here is a field that does not get
// compared.
ValoresGabarito valoresImpressos(const QJsonObject &o)
{
    ValoresGabarito v;
    // English names to the rules data's names. One that is not in the table passes through
    // unchanged, so a new size or type in the printed data needs an entry here to match.
    static const QHash<QString, QString> tamanhos{
        {"Large", "Grande"}, {"Medium", "Médio"}, {"Tiny", "Miúdo"}, {"Huge", "Enorme"}};
    static const QHash<QString, QString> tipos{{"Giant", "Gigante"}, {"Undead", "Morto-Vivo"}, {"Animal", "Animal"}};
    v["size"] = tamanhos.value(o["size"].toString(), o["size"].toString());
    v["type"] = tipos.value(o["type"].toString(), o["type"].toString());
    // Keeps the dice and drops the hit points and the flat bonus. "4d8+16 plus 4d12+16 (70 hp)" is
    // cut at the bracket, loses both "+16", then becomes "4d8mais4d12", the form monte builds for
    // an ally with class levels. The en dash is in the pattern because sinalGabarito has not been
    // applied to this text.
    QString dv = o["hit_dice"].toString();
    dv = dv.left(dv.indexOf(QLatin1Char('('))).trimmed();
    dv.remove(QRegularExpression(QStringLiteral("[-+–]\\d+")));
    v["hit dice"] = dv.replace(QStringLiteral(" plus "), QStringLiteral(" mais ")).remove(QLatin1Char(' '));
    const QStringList nomes{"str", "dex", "con", "int", "wis", "cha"};
    // The scores are taken by position and the labels dropped: "Str 21" becomes "21". The printed
    // order must therefore be the usual one.
    const QStringList partes = sinalGabarito(o["abilities"].toString()).split(QStringLiteral(", "));
    for (int i = 0; i < 6 && i < partes.size(); ++i)
        v[nomes[i].toStdString()] = partes[i].section(QLatin1Char(' '), 1).trimmed();
    const QStringList salvas = sinalGabarito(o["saves"].toString()).split(QStringLiteral(", "));
    const char *nomesSalvas[3] = {"fort", "ref", "will"};
    // Passing through an integer drops the plus sign, so "+6" becomes "6", as monte writes its
    // saves.
    for (int i = 0; i < 3 && i < salvas.size(); ++i)
        v[nomesSalvas[i]] = QString::number(inteiroGabarito(salvas[i].section(QLatin1Char(' '), 1)));
    // The printed field holds two figures, such as "+3/+12"; the part before the slash is the base
    // attack.
    v["base attack"] = QString::number(inteiroGabarito(o["base_attack_grapple"].toString().section(QLatin1Char('/'), 0, 0)));
    static const QRegularExpression natural(QStringLiteral("\\+(\\d+) natural"));
    const QRegularExpressionMatch n = natural.match(o["armor_class"].toString());
    // A block that names no natural armour still gets a "0", so that an ally built with some by
    // mistake is caught.
    v["natural armour"] = n.hasMatch() ? n.captured(1) : QStringLiteral("0");
    v["challenge"] = o["challenge_rating"].toString();
    // "Bite +3 melee (1d6+1)": the bonus and the damage.
    static const QRegularExpression ataque(QStringLiteral("([-+]\\d+) melee \\((\\d+d\\d+)([-+]\\d+)?\\)"));
    const QRegularExpressionMatch a = ataque.match(sinalGabarito(o["attack"].toString()));
    // With no melee attack of this shape the key stays out and the attack is not compared. "+3
    // melee (1d6+1)" becomes "+3 1d6+1"; a damage with no bonus leaves the third capture empty and
    // ends after the dice.
    if (a.hasMatch())
        v["attack"] = a.captured(1) + u' ' + a.captured(2) + a.captured(3);
    return v;
}

// Builds allies through the real builder and reads the outcome from the program's shared states.
// Those states outlive a test while the fixture's members are made anew for each one, which is why
// both SetUp and TearDown reset them.
class GabaritoAliadoTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::unique_ptr<BancoMemoria> banco;
    FormAliadoModelo form;
    MestreModelo mestre;
    AtivosModelo ativos;
    // No server here: the catalogue has no pictures.
    TEtapasAliado etapas = [] {
        TEtapasAliado e;
        e.imagemCatalogo = [](const QString &) { return QString(); };
        return e;
    }();
    // Declared after the form, master, assets and steps it is given, so these exist before it and
    // are destroyed after it.
    TMontaAliado monta{form, &mestre, &ativos, &etapas};

    void SetUp() override
    {
        // The builder writes its benefit rows: work on a copy of the built database.
        const QString copia = dir.filePath(QStringLiteral("dd.dll"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(TAVRO_BINARY_DIR "/data/dd.dll"), copia));
        // QFile::copy carries the source's permissions over, so a copy of a read-only database
        // could not be written without this.
        QFile::setPermissions(copia, QFile::ReadOwner | QFile::WriteOwner);
        banco = std::make_unique<BancoMemoria>(copia);
        // Cleared after the database is opened, so that no rule cached by an earlier test in the
        // same program answers for this one.
        Uteis::LimpaCachesRegras();
        EstadoBeneficios() = TEstadoBeneficios();
        CriaturaRegras() = TCriaturaRegras();
        EstadoCriatura() = TEstadoCriatura();
        EstadoAliado() = TEstadoAliado();
        Sessao().vMontando = false;
        Sessao().vID_CMP = QStringLiteral("0");
        mestre.m.idPersonagem = QStringLiteral("7");
    }
    // Leaves the shared states and caches as new for whatever test runs next, and releases the
    // database last.
    void TearDown() override
    {
        EstadoBeneficios() = TEstadoBeneficios();
        EstadoCriatura() = TEstadoCriatura();
        EstadoAliado() = TEstadoAliado();
        CriaturaRegras() = TCriaturaRegras();
        Uteis::LimpaCachesRegras();
        banco.reset();
    }

    // The first row the query finds, as column name to text. No row gives an empty record, and the
    // name is bound as a parameter, so quotes or commas in it do no harm.
    TRegistroCriatura linha(const QString &sql, const QString &valor)
    {
        Sql::Comando q = banco->Prepara(sql);
        q.bind(1, valor);
        TRegistroCriatura r;
        if (q.step())
            for (int c = 0; c < q.colunas(); ++c)
                r.insert(q.nome(c), q.texto(c));
        return r;
    }

    // Finds a printed block by its exact name in the file's "criaturas" array. The function
    // returns a value, so it cannot use ASSERT: a file that does not open or a name not found is
    // recorded as a failure and an empty object goes back.
    QJsonObject impresso(const char *arquivo, const char *nome)
    {
        QFile f(QStringLiteral(TAVRO_SOURCE_DIR "/tests/") + QLatin1String(arquivo));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo;
        for (const QJsonValue &c : QJsonDocument::fromJson(f.readAll()).object()["criaturas"].toArray())
            if (c.toObject()["name"].toString() == QLatin1String(nome))
                return c.toObject();
        ADD_FAILURE() << "no printed block " << nome;
        return {};
    }

    // Sets up the master and the builder's input, runs the builder and reads the figures back
    // under the keys of valoresImpressos. The ally stays in the shared states afterwards, and tem,
    // the page and the attack table read it from there until the next call.
    ValoresGabarito monte(const PedidoGabarito &p)
    {
        // The master is reset in full here because one test may call this several times; otherwise
        // a druid's levels would add to the next ally's master. The maximum hit points are not
        // touched and belong to the caller.
        mestre.m.classes = p.mestre;
        mestre.m.nivel = 0;
        mestre.m.bba = 0;
        mestre.m.salvas = {};
        for (const TClasseMestre &c : p.mestre) {
            mestre.m.nivel += c.nivel;
            // Base attack and saves of the master's classes in the d20 tables.
            if (c.id == QLatin1String("8")) {
                // Whole-number division does the rounding down: a 5th-level wizard gets base
                // attack 5 / 2 = 2 and saves 5 / 3 = 1, 1 and 5 / 2 + 2 = 4. Masters of other
                // classes add just their level and keep base attack 0.
                mestre.m.bba += c.nivel / 2;
                mestre.m.salvas = {double(c.nivel / 3), double(c.nivel / 3), double(c.nivel / 2 + 2)};
            }
        }
        monta.entrada.tipo = QLatin1String(p.tipo);
        monta.entrada.fonte = QLatin1String(p.fonte);
        monta.entrada.registro = linha(QStringLiteral("SELECT * FROM monstro WHERE MONSTRO = ?"), QString::fromUtf8(p.criatura));
        // Without a class the record is set to an empty one rather than skipped, or the barbarian
        // of an earlier call would stay on the next ally.
        monta.entrada.registroClasse = *p.classe ? linha(QStringLiteral("SELECT * FROM classe WHERE CLASSE = ?"),
                                                         QString::fromUtf8(p.classe))
                                                 : TRegistroCriatura();
        // The feat table as the form fills it when the creature is chosen.
        monta.entrada.talentos = Aliados::CarregaCriatura(QString::fromUtf8(p.criatura)).talentos;
        TArgumentosAliado a;
        a.qtdDv = QLatin1String(p.dv);
        a.modelo = QString::fromUtf8(p.modelo);
        // value(i) gives an empty text for a score the list lacks, instead of failing on the
        // index.
        for (int i = 0; i < 6; ++i)
            a.atributos[i] = p.atributos.value(i);
        // Nothing is typed for armour or bonuses, so the figures come from the creature, its
        // template or class, and its kind.
        a.armadura.clear();
        a.bonus.clear();
        // The builder leaves its results in the shared states, so the reading below has to come
        // after it.
        monta.MontaMON(a);

        const TValoresAliado &v = EstadoAliado().v;
        ValoresGabarito r;
        r["size"] = EstadoCriatura().tamanho;
        r["type"] = v.tipo;
        // With class levels the racial and class dice are written apart, as in "4d8mais4d12";
        // otherwise the count and the die stand alone, as in "6d8". The word and the lack of
        // spaces must match what valoresImpressos makes.
        r["hit dice"] = v.niveisClasse >= 1 ? QString::number(v.dvRaciais) + v.dado + QStringLiteral("mais") +
                                                  QString::number(v.niveisClasse) + v.dadoClasse
                                            : v.textoDv + v.dado;
        const char *nomes[6] = {"str", "dex", "con", "int", "wis", "cha"};
        // A score of 0 stands for one the creature does not have, such as a zombie's Constitution,
        // and is written as the printed dash.
        for (int i = 0; i < 6; ++i)
            r[nomes[i]] = v.atributos[i] == 0 ? QStringLiteral("-") : QString::number(v.atributos[i]);
        const char *nomesSalvas[3] = {"fort", "ref", "will"};
        for (int i = 0; i < 3; ++i)
            r[nomesSalvas[i]] = QString::number(v.salvas[i]);
        r["base attack"] = QString::number(int(CriaturaRegras().bba));
        // Not a field of the ally's values but a sum of the benefits recorded under the ally's
        // key, which is why it needs the key of the ally just built.
        r["natural armour"] = QString::number(
            Uteis::SumBenefits(QStringLiteral("<CA>"), QStringLiteral("1"), EstadoAliado().chave, QStringLiteral("M")));
        r["challenge"] = Criaturas::TextoReal(EstadoCriatura().nd);
        // The first row of the attack table, put together as valoresImpressos does it: "+7 1d6+3",
        // with no "+0" when the damage has no bonus. An ally with no attacks gets no key, which
        // confere then reads as an empty text.
        if (!EstadoAliado().ataques.isEmpty()) {
            const QStringList &l = EstadoAliado().ataques.first();
            const int dano = Uteis::InteiroOu(l.value(ColAtaqueAliado::Dano), 0);
            r["attack"] = Uteis::SignedText(Uteis::InteiroOu(l.value(ColAtaqueAliado::Ataque), 0)) + u' ' +
                          l.value(ColAtaqueAliado::QtdDados) + l.value(ColAtaqueAliado::Dado) +
                          (dano == 0 ? QString() : Uteis::SignedText(dano));
        }
        return r;
    }

    // Builds the ally and compares it field by field with the printed block. The expected map
    // leads: a field is left out of the check by erasing its key there, and a figure that only the
    // built side has goes unnoticed. The case name is also what kDiferencasGabarito is looked up
    // by.
    void confere(const char *caso, const PedidoGabarito &p, bool comDesafio = true)
    {
        SCOPED_TRACE(caso);
        ValoresGabarito esperado = valoresImpressos(impresso(p.arquivo, p.srd));
        // An empty std::function must not be called, as it would throw; a case with no table
        // compares the printed values as they are.
        if (p.ajuste)
            p.ajuste(esperado);
        if (!comDesafio)
            esperado.erase("challenge");
        if (!p.ataque)
            esperado.erase("attack");
        const ValoresGabarito montado = monte(p);
        // The figures are not enough: the builder must also have raised no alert on the form.
        EXPECT_TRUE(form.alertas.isEmpty()) << form.alertas.join(';').toStdString();
        for (const auto &[campo, valor] : esperado) {
            bool listada = false;
            for (const DiferencaGabarito &d : kDiferencasGabarito)
                listada = listada || (QLatin1String(d.srd) == QLatin1String(caso) && campo == d.campo);
            // A field the builder did not give counts as empty text, so it fails under its own
            // name instead of throwing from at().
            const QString obtido = montado.count(campo) ? montado.at(campo) : QString();
            if (listada)
                EXPECT_NE(obtido, valor) << campo << ": a listed difference no longer shows";
            else
                EXPECT_EQ(obtido, valor) << campo;
        }
    }
    // Whether the ally last built has this id in its feat list, where the features a kind grants
    // are found too.
    bool tem(const char *id) const
    {
        return Uteis::ListContains(QLatin1String(id), EstadoAliado().listaTalentos, true, true, true);
    }
};

// The plain ogre's scores, used for the zombie as well, since the template makes its own changes
// to them.
const QStringList kOgroGabarito{"21", "8", "15", "6", "10", "7"};

// The dice typed are totals: the zombie has 8, twice the ogre's 4, and the barbarian's 8 are 4 of
// the ogre and 4 of the class. The barbarian's scores are the printed ones, already raised,
// because the builder is not asked to work them out. Attacks are not compared here; the page test
// does that.
TEST_F(GabaritoAliadoTest, TheThreeOgresAsControlledCreatures)
{
    confere("Ogre", {"Ogre", "creatures/dados/srd-ogros.json", "Ogro", "Controle", "", "4", kOgroGabarito});
    confere("Ogre Zombie", {"Ogre Zombie", "creatures/dados/srd-ogros.json", "Ogro", "Controle", "", "8", kOgroGabarito, "Zumbi"});
    confere("Ogre, 4th-Level Barbarian", {"Ogre, 4th-Level Barbarian", "creatures/dados/srd-ogros.json", "Ogro", "Controle",
                                          "", "8", {"26", "11", "18", "8", "10", "4"}, "", "Bárbaro"});
}

TEST_F(GabaritoAliadoTest, AWolfAsAPetAndAsADruidsCompanion)
{
    const QStringList lobo{"13", "15", "15", "2", "12", "6"};
    // As a pet the wolf takes nothing from a master, so the printed block stands with no table,
    // challenge and attack included.
    confere("Wolf", {"Wolf", "character/allies/dados/srd-aliados.json", "Lobo", "Animal", "Animal", "2", lobo, "", "", {}, {}, true});
    EXPECT_TRUE(EstadoAliado().listaTalentos.isEmpty() || !tem("72"));

    // A 6th-level druid's companion: +4 hit dice, Strength and Dexterity +2, natural armour
    // +4; an animal of 6 dice attacks at +4 and saves at 5, 5, 2. Its bite, a lone natural
    // attack, adds 1.5 times the Strength bonus: +7 (Weapon Focus once), 1d6+3.
    confere("Wolf as an animal companion",
            {"Wolf", "character/allies/dados/srd-aliados.json", "Lobo", "Companheiro", "Companheiro Animal", "2", lobo, "",
             "", {{"4", 6, "D", 6}}, [](ValoresGabarito &v) {
                 // The dice are 2 + 4. The saves are the base 5, 5 and 2 plus the modifiers of
                 // Constitution 15 (+2), the raised Dexterity 17 (+3) and Wisdom 12 (+1), giving
                 // 7, 8 and 3. The attack is 4 for the base, 2 for Strength 15 and 1 for the feat;
                 // the damage is 2 times 1.5.
                 v["hit dice"] = "6d8";
                 v["str"] = "15";
                 v["dex"] = "17";
                 v["natural armour"] = "6";
                 v["base attack"] = "4";
                 v["fort"] = "7";
                 v["ref"] = "8";
                 v["will"] = "3";
                 v["attack"] = "+7 1d6+3";
             },
             true},
            false);
    // The id that the pet above must not have, so its presence here comes from the companion's
    // kind or added dice.
    EXPECT_TRUE(tem("72"));
    EXPECT_TRUE(tem("2474"));
    // The kind's features are special qualities, with its bonus tricks; not feats.
    const QString qualidades = Uteis::GetTag(EstadoAliado().resumo, QStringLiteral("QESP"));
    for (const char *q : {"Vínculo Com Companheiro Animal", "Partilhar Magias", "Evasão", "Devoção", "Truques Adicionais (3)"})
        EXPECT_TRUE(qualidades.contains(QString::fromUtf8(q))) << q << " " << qualidades.toStdString();
    const QString pagina = TextoDaPagina(EstadoAliado().pagina);
    // Searching with the line break in front finds the label only at the start of a line. The cut
    // text then begins with that break, so section 0 is empty and section 1 is the feats line.
    const QString talentos = pagina.mid(pagina.indexOf(QStringLiteral("\nTalentos:"))).section(u'\n', 1, 1);
    EXPECT_FALSE(talentos.contains(QStringLiteral("Evasão"))) << talentos.toStdString();
    // Shows that the line really holds feats; an empty line would pass the check above without
    // proving anything.
    EXPECT_TRUE(talentos.contains(QStringLiteral("Rastrear")) || talentos.contains(QStringLiteral("Foco em Arma")))
        << talentos.toStdString();
    bool devocao = false;
    // The feature is still a row of the builder's feat table, with its name in column 1, even
    // though the page lists it among the qualities.
    for (const QStringList &l : monta.entrada.talentos)
        devocao = devocao || l.value(1) == QStringLiteral("Devoção");
    EXPECT_TRUE(devocao);
}

TEST_F(GabaritoAliadoTest, ACatAsTheFamiliarOfAFifthLevelWizard)
{
    // A magical beast; Intelligence 8, natural armour +3; the better of its own and the
    // wizard's base attack (+2) and saves (1, 1, 4).
    confere("Cat as a familiar",
            {"Cat", "character/allies/dados/srd-aliados.json", "Gato", "Familiar", "Familiar", "1",
             {"3", "15", "10", "2", "12", "7"}, "", "", {{"8", 5, "A", 5}}, [](ValoresGabarito &v) {
                 // Will is the wizard's base 4 plus 1 for Wisdom 12. Fortitude and Reflex keep the
                 // printed figures, since the wizard's 1 is no better than the cat's own. The hit
                 // dice are left alone here because kDiferencasGabarito lists them as a
                 // difference.
                 v["type"] = "Besta Mágica";
                 v["int"] = "8";
                 v["natural armour"] = "3";
                 v["base attack"] = "2";
                 v["will"] = "5";
             }},
            false);
    for (const char *id : {"1187", "1790", "1638", "2469", "1635"})
        EXPECT_TRUE(tem(id)) << id;
}

TEST_F(GabaritoAliadoTest, AHeavyWarhorseAsTheSpecialMountOfASixthLevelPaladin)
{
    // +2 hit dice, natural armour +4, Strength +1, Intelligence 6; an animal of 6 dice.
    confere("Heavy warhorse as a special mount",
            {"Warhorse, Heavy", "character/allies/dados/srd-aliados.json", "Cavalo de Guerra Pesado", "Montaria",
             "Montaria Especial", "4", {"18", "13", "17", "2", "13", "6"}, "", "", {{"10", 6, "D", 0}},
             [](ValoresGabarito &v) {
                 // The dice are 4 + 2. Base attack 4 and base saves 5, 5 and 2 come from the 6
                 // dice; Constitution 17 (+3), Dexterity 13 (+1) and Wisdom 13 (+1) bring the
                 // saves to 8, 6 and 3. Natural armour is the printed 4 plus 4.
                 v["hit dice"] = "6d8";
                 v["str"] = "19";
                 v["int"] = "6";
                 v["natural armour"] = "8";
                 v["base attack"] = "4";
                 v["fort"] = "8";
                 v["ref"] = "6";
                 v["will"] = "3";
             }},
            false);
    for (const char *id : {"1638", "1187", "1790", "1633"})
        EXPECT_TRUE(tem(id)) << id;
}


// What the page says, the attack table and both summaries: the golden file.
QString DespejoPaginaAliado()
{
    // Reads the ally last built, so monte must run first. The bracketed headings part the
    // sections, so a failed comparison shows which one changed.
    const TEstadoAliado &ea = EstadoAliado();
    QStringList d{QStringLiteral("[pagina]"), TextoDaPagina(ea.pagina), QStringLiteral("[ataques]")};
    for (const QStringList &l : ea.ataques)
        d << l.join(QLatin1Char('|'));
    d << QStringLiteral("[resumo]") << ea.resumo << QStringLiteral("[impressao]") << ea.resumoImpressao;
    return d.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Compares the text with a golden file, or writes the file instead. It returns nothing because
// ASSERT needs a void function.
void ConfereArquivoAliado(const QString &nome, const QString &atual)
{
    const QString caminho = QStringLiteral(TAVRO_SOURCE_DIR "/tests/character/allies/dados/") + nome;
    QFile f(caminho);
    // Being set is what counts, not the value, so even TAVRO_GABARITOS=0 rewrites the files. In
    // this mode the golden text is replaced and not compared.
    if (qEnvironmentVariableIsSet("TAVRO_GABARITOS")) {
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(atual.toUtf8());
        return;
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString() << " (TAVRO_GABARITOS=1 writes it)";
    EXPECT_EQ(atual.toStdString(), QString::fromUtf8(f.readAll()).toStdString()) << nome.toStdString();
}

// A page line's value by its label.
QString LinhaPaginaAliado(const QString &rotulo)
{
    // The first page line that begins with the label, without the label and outer spaces. A line
    // the page does not have gives an empty text, which the test below uses for an ally with no
    // skills.
    for (const QString &l : TextoDaPagina(EstadoAliado().pagina).split(QLatin1Char('\n')))
        if (l.startsWith(rotulo))
            return l.mid(rotulo.size()).trimmed();
    return {};
}

// Unlike confere, this holds the text of the page against the printed block as it stands, with no
// kind's table applied. What a master gives the wolf or the cat therefore shows up as a listed
// difference.
TEST_F(GabaritoAliadoTest, ThePagesOfTheOgresAndTheWolfCompanionAgainstTheirGoldenFilesAndThePrintedBlocks)
{
    struct Caso {
        const char *arquivo;
        PedidoGabarito p;
    };
    const QStringList lobo{"13", "15", "15", "2", "12", "6"};
    // The five allies are built one after another on the same fixture, so this also depends on
    // monte leaving nothing of the previous ally behind.
    const Caso casos[] = {
        {"aliado-ogro.txt", {"Ogre", "creatures/dados/srd-ogros.json", "Ogro", "Controle", "", "4", kOgroGabarito}},
        {"aliado-ogro-zumbi.txt",
         {"Ogre Zombie", "creatures/dados/srd-ogros.json", "Ogro", "Controle", "", "8", kOgroGabarito, "Zumbi"}},
        {"aliado-ogro-barbaro.txt",
         {"Ogre, 4th-Level Barbarian", "creatures/dados/srd-ogros.json", "Ogro", "Controle", "", "8",
          {"26", "11", "18", "8", "10", "4"}, "", "Bárbaro"}},
        {"aliado-lobo-companheiro.txt",
         {"Wolf", "character/allies/dados/srd-aliados.json", "Lobo", "Companheiro", "Companheiro Animal", "2", lobo, "", "",
          {{"4", 6, "D", 6}}}},
        {"aliado-gato-familiar.txt",
         {"Cat", "character/allies/dados/srd-aliados.json", "Gato", "Familiar", "Familiar", "1",
          {"3", "15", "10", "2", "12", "7"}, "", "", {{"8", 5, "A", 5}}}},
    };
    static constexpr const char *kSkillsOfTheForm =
        "the skill ranks are the allies form's skill table, which this check leaves empty";
    // Where the ally's page may differ from the printed block, and why.
    struct Diferenca {
        // Here srd is the printed block's name, so "Wolf" means the companion, the one wolf among
        // these cases, and an entry would apply to any other case built on the same block.
        const char *srd, *campo, *razao;
    };
    const Diferenca diferencas[] = {
        {"Ogre Zombie", "attack",
         "the ogre's Weapon Focus stays on its zombie, which the SRD's zombie loses with every feat but Toughness"},
        {"Ogre Zombie", "armour class",
         "the ogre's listed hide armour (+3) stays on its zombie: a template keeps the creature's listed items"},
        {"Ogre, 4th-Level Barbarian", "hit points",
         "the class dice count the first at its maximum and then alternate halves (the printed block averages)"},
        {"Ogre, 4th-Level Barbarian", "armour class",
         "the ring of protection and the hide armour's +1 are not among the ogre's listed items; the allies form's armour box "
         "gives them"},
        {"Ogre, 4th-Level Barbarian", "attack", "the +1 greatclub is the rules row's plain greatclub"},
        {"Ogre", "skills", kSkillsOfTheForm},
        {"Ogre, 4th-Level Barbarian", "skills", kSkillsOfTheForm},
        {"Wolf", "skills", kSkillsOfTheForm},
        {"Ogre Zombie", "challenge",
         "the dice above the ogre's own count one challenge per step of the undead type's dice, as the bestiary counts them"},
        {"Ogre Zombie", "qualities",
         "the zombie's single actions and undead traits are the template's text, not qualities"},
        {"Ogre, 4th-Level Barbarian", "qualities", "trap sense and uncanny dodge are class features, listed with the feats"},
        {"Cat", "hit points", "a familiar has half its master's maximum hit points (27 here)"},
        {"Cat", "armour class", "the familiar's natural armour +3 of the master's level table"},
        {"Cat", "grapple", "the familiar takes its master's base attack (+2)"},
        {"Cat", "attack", "the familiar takes its master's base attack (+2)"},
        {"Cat", "saves", "the familiar takes its master's better base Will (+4)"},
        {"Cat", "abilities", "the familiar's Intelligence 8 of the master's level table"},
        {"Cat", "challenge", "a familiar counts its master's level as its hit dice, and dice above the catalogue's raise the "
                             "challenge as the bestiary counts them"},
        {"Cat", "skills", kSkillsOfTheForm},
        {"Wolf", "hit points", "the companion's 6 dice at half the die alternately rounded up; the printed wolf has 2 dice"},
        {"Wolf", "armour class", "the companion's natural armour +4 of the druid's table"},
        {"Wolf", "grapple", "the companion's base attack +4 and Strength 15 of the druid's table"},
        {"Wolf", "attack", "the companion's base attack and Strength of the druid's table"},
        {"Wolf", "saves", "the companion's 6 dice and Dexterity 17 of the druid's table"},
        {"Wolf", "abilities", "the companion's Strength and Dexterity +2 of the druid's table"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.arquivo);
        // Set before the build, since monte resets the master's other figures but not this one.
        mestre.m.pvMaximo = 27;   // a familiar has half its master's
        monte(c.p);
        ConfereArquivoAliado(QLatin1String(c.arquivo), DespejoPaginaAliado());

        const QJsonObject o = impresso(c.p.arquivo, c.p.srd);
        // The text of a field on both sides, cut down to the part that the two layouts share.
        std::map<std::string, std::pair<QString, QString>> campos;   // printed, built
        const QString dv = sinalGabarito(o["hit_dice"].toString());
        const QString pv = LinhaPaginaAliado(QStringLiteral("Dados de Vida:"));
        // Takes the first word after the bracket on both sides: "4d8+11 (29 hp)" gives "29".
        campos["hit points"] = {dv.mid(dv.indexOf('(') + 1).section(' ', 0, 0), pv.mid(pv.indexOf('(') + 1).section(' ', 0, 0)};
        campos["armour class"] = {sinalGabarito(o["armor_class"].toString()).section(' ', 0, 0),
                                  LinhaPaginaAliado(QStringLiteral("CA:")).section(' ', 0, 0)};
        // The printed grapple is what follows the slash, "+12" in "+3/+12". On the page it is the
        // first item of the manoeuvres line, without its leading word.
        campos["grapple"] = {sinalGabarito(o["base_attack_grapple"].toString()).section('/', 1),
                             LinhaPaginaAliado(QStringLiteral("Manobras Especiais:")).section(',', 0, 0).section(' ', 1)};
        QString salvas = sinalGabarito(o["saves"].toString());
        // Only Will has another label on the page. The rest of the line is compared as it is, so
        // its commas and signs must agree too.
        salvas.replace(QStringLiteral("Will"), QStringLiteral("Von"));
        campos["saves"] = {salvas, LinhaPaginaAliado(QStringLiteral("Testes de Resistência:"))};
        QString hab = sinalGabarito(o["abilities"].toString());
        // Con and Int are spelt alike in both languages and need no entry.
        for (const auto &[en, pt] : std::map<QString, QString>{{"Str", "For"}, {"Dex", "Des"}, {"Wis", "Sab"}, {"Cha", "Car"}})
            hab.replace(en, pt);
        hab.replace(QChar(0x2014), QLatin1Char('-')).replace(QStringLiteral("- "), QStringLiteral("-"));
        // The page's line may end in a comma, which the printed one does not have.
        campos["abilities"] = {hab, LinhaPaginaAliado(QStringLiteral("Habilidades:")).remove(QRegularExpression(QStringLiteral(",\\s*$")))};
        // The first attack's bonus.
        static const QRegularExpression bonus(QStringLiteral("[-+]\\d+"));
        // A magic weapon's own bonus at the start is removed first; otherwise "+1 greatclub +16
        // melee" would give "+1" instead of "+16".
        const QString ataqueImpresso = bonus.match(sinalGabarito(o["attack"].toString()).remove(QRegularExpression("^\\+\\d "))).captured();
        // The plus is added here because the table's column is expected to hold the bare number.
        const QString ataqueMontado =
            EstadoAliado().ataques.isEmpty() ? QString()
                                             : QLatin1Char('+') + EstadoAliado().ataques[0][ColAtaqueAliado::Ataque];
        campos["attack"] = {ataqueImpresso, ataqueMontado};
        campos["challenge"] = {o["challenge_rating"].toString(), LinhaPaginaAliado(QStringLiteral("Nível de Desafio:"))};
        // A printed dash means no skills and becomes an empty text, which matches a page with
        // nothing on its skills line; that is how the zombie passes without being listed.
        campos["skills"] = {o["skills"].toString() == QStringLiteral("\u2014") ? QString() : o["skills"].toString(),
                            LinhaPaginaAliado(QStringLiteral("Perícias:"))};
        // Each printed quality under its name in the rules data, in the order printed.
        static const std::map<QString, QString> qualidades{
            {"darkvision", "Visão no Escuro"}, {"low-light vision", "Visão na Penumbra"}, {"scent", "Faro"},
            {"damage reduction", "Redução de Dano"}, {"single actions only", "Ações Limitadas"},
            {"undead traits", "Traços de Morto-Vivo"}, {"trap sense", "Sentir Armadilhas"}, {"uncanny dodge", "Esquiva Sobrenatural"}};
        QStringList impressas, achadas;
        const QString qesp = Uteis::GetTag(EstadoAliado().resumo, QStringLiteral("QESP"));
        for (const QString &q : o["special_qualities"].toString().split(QStringLiteral(", "))) {
            // Matching by the start of the name lets a quality carry its figures, as in
            // "darkvision 60 ft.". A printed quality with no entry in the table is left out of the
            // comparison.
            QString nome = q.toLower();
            for (const auto &[en, pt] : qualidades)
                if (nome.startsWith(en)) {
                    // A known quality goes into the first list in any case and into the second
                    // only when the summary has it. The two are equal just when none is missing;
                    // qualities that the ally has beyond the printed ones do not count.
                    impressas << pt;
                    if (qesp.contains(pt))
                        achadas << pt;
                }
        }
        campos["qualities"] = {impressas.join(QStringLiteral(", ")), achadas.join(QStringLiteral(", "))};
        // The same two-way rule as in confere: an unlisted field must agree and a listed one must
        // differ, so an entry has to go once its difference is gone.
        for (const auto &[campo, par] : campos) {
            bool listada = false;
            for (const Diferenca &d : diferencas)
                listada = listada || (QLatin1String(d.srd) == QLatin1String(c.p.srd) && campo == d.campo);
            if (listada)
                EXPECT_NE(par.first, par.second) << campo << ": a listed difference no longer shows";
            else
                EXPECT_EQ(par.first, par.second) << campo;
        }
    }
}

}
