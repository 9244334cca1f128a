// The quick creation follows the campaign's race rule: under "Apenas Raças Básicas" its race
// list and its search offer only the basic races, as the identity page does, and what it
// makes is stored with the race the player picked.

#include "NoiteDeJogo.h"

namespace noite {

namespace criacaorapida8 {

const QString kNome = QStringLiteral("Lia");
const QString kPainel = QStringLiteral("FrmInter/PainelCriacao/");

// The races the quick creation's list offers.
QStringList RacasOferecidas(Copia &j)
{
    QStringList racas;
    for (const QJsonValue &v : j.Descreve(kPainel + QStringLiteral("CmbAdd")).value("itens").toArray())
        if (!v.toString().isEmpty())
            racas << v.toString();
    return racas;
}

// What the search chose after the player typed `texto` into it.
QString Buscado(Copia &j, const QString &texto)
{
    if (!j.Escreve(kPainel + QStringLiteral("EdtAdd"), texto))
        return QStringLiteral("<no search field>");
    (void)j.Espera(QStringLiteral("ocioso"), {});
    return j.Le(kPainel + QStringLiteral("CmbAdd"));
}

}  // namespace criacaorapida8

// The master keeps her campaign to the basic races and invites the player for one more
// character; he makes it with the quick creation. Each way he may look for a race:
//  - the list: the basic races (a dwarf, a human, a halfling), never a duergar, an elan or a
//    centaur;
//  - the search, with a race the rule leaves out: nothing is chosen;
//  - the search, with the start of a basic race's name: that race is chosen.
// The character made is in the campaign with the race he picked, and the master's open campaign
// form tells her. Both go back where the story keeps them, the campaign open to every race
// again.
TEST_F(NoiteDeJogo, OJogadorCriaRapidoSoComAsRacasBasicasDaCampanha)
{
    using namespace criacaorapida8;
    Copia &m = *mestre, &j = *jogador;
    ASSERT_TRUE(RegraDeRacas(m, QStringLiteral("RacBase")));
    EXPECT_NE(Guardado(ConfigsDaCampanha()).find("RacTP=1"), std::string::npos) << Guardado(ConfigsDaCampanha());
    ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmCampanha/EdtID_PER"), {}, kInstante));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmCampanha/EdtID_PER"), QString::fromStdString(IdDe(kJogador))));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnID_PER")));
    ASSERT_TRUE(Ciente(m, QStringLiteral("Convite enviado para o usuário Bruno")));

    // The player accepts from the hub and opens the quick creation for the new character.
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter"), {}, kInstante));
    if (!j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter/BtnConvites"), {}, 1000))
        ASSERT_TRUE(j.Clica(QStringLiteral("FrmInter/BtnReturn2")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmInter/BtnConvites")));
    ASSERT_TRUE(j.Responde(QStringLiteral("Você foi Convidado a juntar-se a Campanha: ") + kCampanha,
                           QStringLiteral("Sim e Criar")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter/EdtNmPer")));
    ASSERT_TRUE(j.Escreve(QStringLiteral("FrmInter/EdtNmPer"), kNome));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmInter/BtnExp")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), kPainel + QStringLiteral("CmbAddTp")));
    ASSERT_TRUE(j.Escolhe(kPainel + QStringLiteral("CmbAddTp"), QStringLiteral("Raça")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), kPainel + QStringLiteral("CmbAdd")));

    // The list.
    const QStringList racas = RacasOferecidas(j);
    for (const char *basica : {"Anão", "Humano", "Halfling"})
        EXPECT_TRUE(racas.contains(QString::fromUtf8(basica))) << basica << ": " << racas.join(", ").toStdString();
    for (const char *outra : {"Duergar", "Elan", "Centauro"})
        EXPECT_FALSE(racas.contains(QString::fromUtf8(outra))) << outra << ": " << racas.join(", ").toStdString();

    // The search: a race the rule leaves out is not found, a basic one is.
    const struct {
        const char *digitado, *escolhido;
    } buscas[] = {{"Duergar", ""}, {"Centau", ""}, {"Halfl", "Halfling"}};
    for (const auto &b : buscas) {
        SCOPED_TRACE(b.digitado);
        ASSERT_TRUE(j.Escolhe(kPainel + QStringLiteral("CmbAdd"), QString()));
        EXPECT_EQ(Buscado(j, QString::fromUtf8(b.digitado)), QString::fromUtf8(b.escolhido));
    }
    ASSERT_EQ(j.Le(kPainel + QStringLiteral("CmbAdd")), QStringLiteral("Halfling"));
    ASSERT_TRUE(j.Clica(kPainel + QStringLiteral("BtnAdd")));
    ASSERT_TRUE(j.Escolhe(kPainel + QStringLiteral("CmbAddTp"), QStringLiteral("Classe")));
    ASSERT_TRUE(j.Escolhe(kPainel + QStringLiteral("CmbAdd"), QStringLiteral("Ladino")));
    ASSERT_TRUE(j.Escolhe(kPainel + QStringLiteral("CmbAddNv"), QStringLiteral("1")));
    ASSERT_TRUE(j.Clica(kPainel + QStringLiteral("BtnAdd")));
    ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), kPainel + QStringLiteral("GridPDJ"), QStringLiteral("Halfling")));
    ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), kPainel + QStringLiteral("GridPDJ"), QStringLiteral("Ladino")));
    ASSERT_TRUE(j.Clica(kPainel + QStringLiteral("BtnCriar")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmNiveis/EdtNV"), {}, kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));

    // What the server stored: one character of that name, in the campaign, a halfling.
    EXPECT_EQ(Guardado("SELECT COUNT(*) FROM campanha.personagem WHERE NOME = '" + kNome.toStdString() +
                       "' AND ID_CMP = (SELECT ID FROM campanha.campanha WHERE NOME = '" + kCampanha.toStdString() + "')"),
              "1");
    const std::string ficha = Guardado("SELECT FICHA FROM campanha.personagem WHERE NOME = '" + kNome.toStdString() + "'");
    EXPECT_NE(ficha.find("Raça=Halfling"), std::string::npos) << ficha.substr(0, 600);
    // The master's campaign form, still open, tells her and lists the new character. (It
    // tells her of each answered invitation it still holds: the evening's earlier one may
    // come again.)
    const QString aceitou = QStringLiteral("Bruno Aceitou o Convite e Criou seu personagem!");
    ASSERT_TRUE(Ciente(m, aceitou));
    for (int i = 0; i < 3 && m.Espera(QStringLiteral("mensagem"), {}, aceitou, 3000); ++i)
        ASSERT_TRUE(Ciente(m, aceitou));
    EXPECT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmCampanha/GridPlays"), kNome, kInstante));

    // Back where the story keeps them: he on his characters' list, she on her campaign's
    // settings, open to every race again.
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnClose")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter")));
    ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmInter/lbGrid"), kNome, kInstante));
    ASSERT_TRUE(RegraDeRacas(m, QStringLiteral("RacAll")));
    EXPECT_NE(Guardado(ConfigsDaCampanha()).find("RacTP=4"), std::string::npos) << Guardado(ConfigsDaCampanha());
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/EdtDesc"), {}, kInstante));
}

}  // namespace noite
