// The settings page as a record: what a campaign loads into it, the [Config] document
// a save writes from it, and the small texts around it.

#include "Banidos.h"
#include "Campanha.h"
#include "ConfigCampanha.h"
#include "ConfigControles.h"
#include "IniStore.h"
#include "Stores.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Checks how the settings record is filled, saved and worded, with small tables for single values
// and stored reference texts for whole documents. Carrega builds a TControles from a campaign, a
// store and a date, and Grava writes one back to both the store and the campaign. golden and texto
// bring CRLF down to LF, so confere does not count line endings as differences. A reference that
// cannot be opened reads as a marker with its name, so the failed comparison shows which one is
// absent.
QString golden(const char *nome)
{
    QFile f(QStringLiteral(CAMPAIGN_GOLDEN "/") + QLatin1String(nome));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("<sem arquivo ") + QLatin1String(nome) + QLatin1Char('>');
    return QString::fromUtf8(f.readAll()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QString texto(const IniStore &s) { return s.doc.text().replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

// On a difference the text written is left beside the build for review.
void confere(const QString &atual, const char *nome)
{
    const QString esperado = golden(nome);
    // EXPECT rather than ASSERT lets the function go on after a difference and write the text it
    // got.
    EXPECT_EQ(atual.toStdString(), esperado.toStdString()) << nome;
    if (atual != esperado) {
        QFile f(QStringLiteral(TAVRO_BINARY_DIR "/") + QLatin1String(nome) + QStringLiteral(".atual"));
        if (f.open(QIODevice::WriteOnly))
            f.write(atual.toUtf8());
    }
}

}

TEST(ConfigControles, NewCampaignDefaultsAndStoreFallbacks)
{
    // With nothing stored, the values come from the defaults of TCampanha, the fallbacks in
    // Carrega and the date passed in, which t.inicio must repeat.
    IniStore vazio;
    const TControles t = ConfigControles::Carrega(TCampanha{}, vazio, QDate(2026, 3, 5));
    EXPECT_EQ(t.racas, 2);          // RacAll
    EXPECT_EQ(t.nepTipo, 1);        // RacCNEP
    // t.nep is a position in the item list and not the level itself, so the check goes through the
    // item's text.
    EXPECT_EQ(Itens::UmA(20).value(t.nep), QStringLiteral("20"));
    EXPECT_EQ(t.sucesso, 2);        // RbMisto
    EXPECT_EQ(t.pd, 2);             // RbPdBom
    EXPECT_EQ(t.iniOpcao, 2);       // RbIniJunto
    EXPECT_EQ(t.modelo, 2);         // RbModelo2
    EXPECT_EQ(Itens::AtrPDJ().value(t.atrPDJ), QStringLiteral("Padrão (LdJ)"));
    EXPECT_EQ(Itens::PVenda().value(t.pVenda), QStringLiteral("50"));
    EXPECT_EQ(t.ca, 0);
    EXPECT_EQ(t.inicio, QDate(2026, 3, 5));
    EXPECT_EQ(t.distibXP, 5);
    EXPECT_EQ(t.secDe, 1);
    EXPECT_EQ(t.secA, 3);

    // The two section keys hold a number one above the list position: "3" loads as 2 and "9" as 8.
    // "0" still gives 0, and "12" gives -1, no choice. DistibXP is taken as it stands, "8" as 8.
    // Unreadable text falls back to 1, 3 and 5.
    const struct {
        const char *de, *a, *xp;
        int secDe, secA, distib;
    } lidos[] = {{"abc", "x", "x", 1, 3, 5}, {"0", "9", "8", 0, 8, 8}, {"3", "12", "2", 2, -1, 2}};
    for (const auto &l : lidos) {
        IniStore s;
        Uteis::MemIniOp(s, QStringLiteral("G"), QStringLiteral("Config"), QStringLiteral("SeccoesDe"), QString::fromUtf8(l.de));
        Uteis::MemIniOp(s, QStringLiteral("G"), QStringLiteral("Config"), QStringLiteral("SeccoesA"), QString::fromUtf8(l.a));
        Uteis::MemIniOp(s, QStringLiteral("G"), QStringLiteral("Config"), QStringLiteral("DistibXP"), QString::fromUtf8(l.xp));
        const TControles c = ConfigControles::Carrega(TCampanha{}, s, QDate(2026, 1, 1));
        EXPECT_EQ(c.secDe, l.secDe) << l.de;
        EXPECT_EQ(c.secA, l.secA) << l.a;
        EXPECT_EQ(c.distibXP, l.distib) << l.xp;
    }
}

TEST(ConfigControles, RacesLoadAndSave)
{
    // vRacTP and vNEP as loaded -> the race and level-adjustment choices.
    const struct {
        // One number carries the race choice: 1 gives racas 0, 2 and 3 give 1, and 4 gives 2, as
        // does the unlisted 9. In these rows nepTipo follows the NEP text, 0 for "0" and 1 for
        // other values.
        int racTP;
        const char *nep;
        int racas, nepTipo;
    } carga[] = {{1, "20", 0, 1}, {2, "0", 1, 0}, {3, "8", 1, 1}, {4, "0", 2, 0}, {4, "5", 2, 1}, {9, "5", 2, 1}};
    IniStore vazio;
    for (const auto &c : carga) {
        TCampanha camp;
        camp.vRacTP = c.racTP;
        camp.vNEP = QString::fromUtf8(c.nep);
        const TControles t = ConfigControles::Carrega(camp, vazio, QDate(2026, 1, 1));
        EXPECT_EQ(t.racas, c.racas) << c.racTP;
        EXPECT_EQ(t.nepTipo, c.nepTipo) << c.racTP;
    }
    // The choices -> "RacTP" and "NEP" as saved.
    const struct {
        // nep is a position, so 7 is saved as "8" and -1 as "0". NEP is "0" unless nepTipo is 1.
        // With racas 1, nepTipo picks between RacTP 3 and 2, and when it is -1 the result drops to
        // 1.
        int racas, nepTipo, nep;
        int racTP;
        const char *nepTexto;
    } grava[] = {
        {1, 1, 7, 3, "8"}, {1, 0, 7, 2, "0"}, {2, 0, 7, 4, "0"}, {2, 1, 7, 4, "8"},
        {2, 1, -1, 4, "0"}, {0, 1, 3, 1, "4"}, {-1, -1, 3, 1, "0"}, {1, -1, 3, 1, "0"},
    };
    for (const auto &g : grava) {
        TControles t;
        t.racas = g.racas;
        t.nepTipo = g.nepTipo;
        t.nep = g.nep;
        EXPECT_EQ(ConfigControles::RacTP(t), g.racTP) << g.racas << g.nepTipo << g.nep;
        EXPECT_EQ(ConfigControles::NEP(t), QString::fromUtf8(g.nepTexto)) << g.racas << g.nepTipo << g.nep;
    }
}

TEST(ConfigControles, NewCampaignDocument)
{
    TControles t;
    t.nome = QStringLiteral("Terra Antiga");
    t.desc = QStringLiteral("Teste");
    t.cenario = QStringLiteral("Comum");
    t.inicio = QDate(2026, 3, 5);
    t.dataCamp = QDate(1326, 3, 5);
    IniStore s;
    TCampanha c;
    // One call has to fill both targets: the store is compared as a whole document, the campaign
    // field by field.
    ConfigControles::Grava(t, QStringLiteral("01,05"),
                           {{QStringLiteral("4"), QStringLiteral("Talento"), QStringLiteral("Alfa")}}, s, c);
    confere(texto(s), "nova.ini");
    EXPECT_EQ(c.vInicio, QStringLiteral("05/03/2026"));
    EXPECT_EQ(c.vFontes, QStringLiteral("01,05"));
    EXPECT_EQ(c.vBanTAL, QStringLiteral("4"));
    // The test sets neither races nor level on t, so this value and the next come from the
    // defaults of TControles.
    EXPECT_EQ(c.vNEP, QStringLiteral("20"));
    EXPECT_EQ(c.vRacTP, 4);

    // Every key of the campaign document, in its order, then "--".
    QStringList chaves = Uteis::MemIniOp(s, QStringLiteral("R"), QStringLiteral("Config"), QString()).split(u';');
    // takeLast also removes the separator from the list, so it has to run before the comparison
    // with ChavesConfig.
    EXPECT_EQ(chaves.takeLast(), ConfigCampanha::Separador());
    EXPECT_EQ(chaves, ConfigCampanha::ChavesConfig());
}

TEST(ConfigControles, ResaveKeepsOtherKeysInPlaceAndSeparatorLast)
{
    IniStore s;
    // The old document must be in the store before Carrega runs, because choices not set below
    // travel from it through t into the saved text.
    s.doc.setText(golden("antes.ini"));
    TCampanha c;
    TControles t = ConfigControles::Carrega(c, s, QDate(2026, 1, 1));
    t.nome = QStringLiteral("Terra Antiga");
    t.desc = QStringLiteral("Outra");
    t.cenario = QStringLiteral("Dragonlance");
    t.inicio = QDate(2026, 3, 5);
    t.dataCamp = QDate(1326, 3, 5);
    t.compra = -1;      // no purchase button checked
    t.pd = -1;          // PDA_PFE not written
    t.secA = -1;        // SeccoesA not written
    t.modelo = -1;
    ConfigControles::Grava(t, QString(), {}, s, c);
    confere(texto(s), "depois.ini");
}

TEST(ConfigControles, SmallTexts)
{
    EXPECT_EQ(Uteis::OutrosCampanha(QStringLiteral("05/03/2026"), QString()), QStringLiteral("Início: 05/03/2026 - Última: "));
    EXPECT_EQ(Uteis::OutrosCampanha(QStringLiteral("05/03/2026"), QStringLiteral("10/04/2026")),
              QStringLiteral("Início: 05/03/2026 - Última: 10/04/2026"));

    const struct {
        // The value is the session's share in tenths: 3 gives 70% combat and 30% session. Advice
        // is expected at 0 and 3 for combat and at 8 for the session, while 4, 5 and 7 get none.
        int v;
        const char *combate, *sessao;
        int conselho; // 0 none, 1 too much for combat, 2 too much for the session
    } xp[] = {{3, "Combate 70%", "30% Sessão", 1}, {4, "Combate 60%", "40% Sessão", 0}, {5, "Combate 50%", "50% Sessão", 0},
              {7, "Combate 30%", "70% Sessão", 0}, {8, "Combate 20%", "80% Sessão", 2}, {0, "Combate 100%", "0% Sessão", 1}};
    for (const auto &x : xp) {
        EXPECT_EQ(ConfigControles::RotuloCombate(x.v), QString::fromUtf8(x.combate));
        EXPECT_EQ(ConfigControles::RotuloSessao(x.v), QString::fromUtf8(x.sessao));
        const QString c = ConfigControles::ConselhoXP(x.v);
        // Emptiness settles kind 0; the two checks after it only look for a phrase that tells one
        // advice from the other.
        EXPECT_EQ(c.isEmpty(), x.conselho == 0) << x.v;
        if (x.conselho == 1)
            EXPECT_TRUE(c.contains(QStringLiteral("mercenários"))) << x.v;
        if (x.conselho == 2)
            EXPECT_TRUE(c.contains(QStringLiteral("\"Acovardando\" os personagens!"))) << x.v;
    }

    // Case and outer spaces do not matter, but the rest must be the whole word: an inner space, an
    // added sign or another ending is refused.
    const struct {
        const char *texto;
        bool ok;
    } palavras[] = {{"confirmo", true}, {"CONFIRMO", true}, {"ConFirmo", true}, {" confirmo ", true},
                    {"confirmar", false}, {"", false}, {"confirmo!", false}, {"con firmo", false}};
    for (const auto &p : palavras)
        EXPECT_EQ(ConfigControles::Confirmado(QString::fromUtf8(p.texto)), p.ok) << p.texto;
}
