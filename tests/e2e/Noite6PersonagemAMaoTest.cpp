// A cleric built by hand through the pages and levelled to 5: what each page shows on the
// way (a refused age or height beside its field, the domains still missing, the slot each
// level lands in, the 4th-level increase, the rank maxima) and, at the end, the sheet's totals
// and what the server stored.

#include "NoiteDeJogo.h"

namespace noite {

namespace personagemamao {

const QString kNome = QStringLiteral("Mirela");

std::string ficha()
{
    return "SELECT FICHA FROM campanha.personagem WHERE NOME = '" + kNome.toStdString() + "'";
}

// A save may remind the player of a feat still to define; she reads it and goes on.
testing::AssertionResult DepoisDeSalvar(Copia &j)
{
    if (auto r = j.Espera(QStringLiteral("ocioso"), {}); !r)
        return r;
    const QString texto = j.Mensagem().value("texto").toString();
    if (texto.contains(QStringLiteral("Falta definir")))
        if (auto r = j.Responde(QStringLiteral("Falta definir"), QStringLiteral("OK")); !r)
            return r;
    return j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmNiveis/BtnTPER"), {}, kInstante);
}

// The rows of the level page's feat grid, as "name|kind".
QStringList Talentos(Copia &j)
{
    QStringList r;
    for (const QStringList &l : j.Linhas(QStringLiteral("FrmNiveis/GridTAL")))
        r << l.value(2);
    return r;
}

// The ranks the level page's skill grid shows for a skill (its first row holds the titles).
QString Graduacoes(Copia &j, const QString &pericia)
{
    for (const QStringList &l : j.Linhas(QStringLiteral("FrmNiveis/GridPericias")))
        if (l.value(1) == pericia)
            return l.value(3);
    return {};
}

}  // namespace personagemamao

// The player makes a dwarf cleric by hand: an age under a dwarf's adulthood and a height no
// dwarf has are refused beside their fields as he leaves them (no dialog, the size stays the
// race's), a save with them is refused and stores nothing, and mended they save. With her
// first cleric level the identity page opens the domain choice and says how many are missing
// until the two of Auren's are in.
TEST_F(NoiteDeJogo, OJogadorFazMirelaAMaoComIdadeAlturaDivindadeEDominios)
{
    using namespace personagemamao;
    Copia &j = *jogador, &m = *mestre;
    // The master keeps her campaign to the basic races.
    ASSERT_TRUE(RegraDeRacas(m, QStringLiteral("RacBase")));
    EXPECT_NE(Guardado(ConfigsDaCampanha()).find("RacTP=1"), std::string::npos) << Guardado(ConfigsDaCampanha());
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter"), {}, kInstante));
    // The hub may already stand on his characters' list.
    if (j.Le(QStringLiteral("FrmInter/LbNovo")) != QStringLiteral("Novo Personagem") ||
        !j.Descreve(QStringLiteral("FrmInter/BtnNovo")).value("visivel").toBool())
        ASSERT_TRUE(j.Clica(QStringLiteral("FrmInter/BtnPersona")));
    ASSERT_TRUE(j.Espera(QStringLiteral("texto"), QStringLiteral("FrmInter/LbNovo"), QStringLiteral("Novo Personagem")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmInter/BtnNovo")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter/EdtNmPer")));
    ASSERT_TRUE(j.Escreve(QStringLiteral("FrmInter/EdtNmPer"), kNome));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmInter/BtnNovoPer")));
    ASSERT_TRUE(j.Responde(QStringLiteral("Trazer ") + kNome + QStringLiteral(" para a campanha ") + kCampanha,
                           QStringLiteral("Sim")));
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmPersona/CmbRac"), {}, kInstante));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmPersona/CmbRac"), QStringLiteral("Anão")));
    // Only the basic races are offered: a dwarf and a human, never a duergar or an elan.
    {
        QStringList racas;
        for (const QJsonValue &v : j.Descreve(QStringLiteral("FrmPersona/CmbRac")).value("itens").toArray())
            racas << v.toString();
        for (const char *basica : {"Anão", "Humano", "Halfling"})
            EXPECT_TRUE(racas.contains(QString::fromUtf8(basica))) << basica << ": " << racas.join(", ").toStdString();
        for (const char *outra : {"Duergar", "Elan", "Centauro"})
            EXPECT_FALSE(racas.contains(QString::fromUtf8(outra))) << outra << ": " << racas.join(", ").toStdString();
    }
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmPersona/BtnSetRac")));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmPersona/CmbTAM"), QStringLiteral("Médio")));

    // Each refused value, beside its field, with no dialog; the size never follows the height.
    const QString nota = QStringLiteral("FrmPersona/LbCarNota");
    const struct {
        const char *campo, *valor, *motivo;
    } recusas[] = {
        {"FrmPersona/EdtIdade", "14", "A Idade mínima para um Anão é 40 anos"},
        {"FrmPersona/EdtAltura", "99999", "A altura de um Anão fica entre 0,57 e"},
    };
    for (const auto &r : recusas) {
        SCOPED_TRACE(r.campo);
        ASSERT_TRUE(j.Escreve(QLatin1String(r.campo), QLatin1String(r.valor)));
        EXPECT_TRUE(j.Espera(QStringLiteral("visivel"), nota, {}, kInstante));
        EXPECT_TRUE(j.Espera(QStringLiteral("contem"), nota, QString::fromUtf8(r.motivo), kInstante)) << j.Le(nota).toStdString();
        EXPECT_TRUE(j.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << j.Mensagem().value("texto").toString().toStdString();
        EXPECT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmPersona/CmbTAM"), QStringLiteral("Médio")));
    }
    ASSERT_TRUE(j.Escreve(QStringLiteral("FrmPersona/EdtIdade"), QStringLiteral("54")));
    // Saved with the height still wrong: refused with its reason, and nothing of it is stored.
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmPersona/BtnSalvar")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmPersona/BtnSalvar")));
    ASSERT_TRUE(Ciente(j, QStringLiteral("A altura de um Anão fica entre")));
    EXPECT_EQ(Guardado(ficha()).find("99999"), std::string::npos);
    ASSERT_TRUE(j.Escreve(QStringLiteral("FrmPersona/EdtAltura"), QStringLiteral("1,30")));
    EXPECT_TRUE(j.Espera(QStringLiteral("oculto"), nota, {}, kInstante)) << j.Le(nota).toStdString();
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmPersona/CmbSexo"), QStringLiteral("Feminino")));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmPersona/CmbTen1"), QStringLiteral("Leal")));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmPersona/CmbTen2"), QStringLiteral("Bom")));
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmPersona/BtnSalvar")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmPersona/BtnSalvar")));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(j.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << j.Mensagem().value("texto").toString().toStdString();
    EXPECT_NE(Guardado(ficha()).find("54"), std::string::npos) << Guardado(ficha());
    EXPECT_EQ(Guardado(ficha()).find("99999"), std::string::npos);

    // Her first level: a cleric with Wis 16.
    ASSERT_TRUE(PrimeiroNivel(j, {"12", "10", "14", "10", "16", "13"}, QStringLiteral("Clérigo")));
    ASSERT_TRUE(DepoisDeSalvar(j));

    // The identity page now asks for a deity's two domains and counts the missing ones.
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmNiveis/BtnTPER")));
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmPersona/EdtIdade")));
    const QString dom = QStringLiteral("FrmPersona/LbDomNota");
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmPersona/CmbDOM"), {}, kInstante));
    EXPECT_TRUE(j.Espera(QStringLiteral("visivel"), dom, {}, kInstante));
    EXPECT_TRUE(j.Espera(QStringLiteral("texto"), dom,
                         QStringLiteral("O clérigo escolhe dois domínios da sua divindade: faltam 2."), kInstante))
        << j.Le(dom).toStdString();
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmPersona/CmbDivindade"), QStringLiteral("Auren")));
    ASSERT_TRUE(j.Espera(QStringLiteral("contem"), QStringLiteral("FrmPersona/CmbDivindade"), QStringLiteral("Auren"), kInstante));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmPersona/CmbDOM"), QStringLiteral("Sol")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmPersona/BtnAddDOM")));
    EXPECT_TRUE(j.Espera(QStringLiteral("texto"), dom,
                         QStringLiteral("O clérigo escolhe dois domínios da sua divindade: falta 1."), kInstante))
        << j.Le(dom).toStdString();
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmPersona/CmbDOM"), QStringLiteral("Bem")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmPersona/BtnAddDOM")));
    EXPECT_TRUE(j.Espera(QStringLiteral("oculto"), dom, {}, kInstante)) << j.Le(dom).toStdString();
    for (const char *d : {"Sol", "Bem"})
        EXPECT_TRUE(j.Espera(QStringLiteral("celulaContem"), QStringLiteral("FrmPersona/GridDOM"), QLatin1String(d), kInstante)) << d;
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmPersona/BtnSalvar")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmPersona/BtnSalvar")));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(j.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << j.Mensagem().value("texto").toString().toStdString();
    EXPECT_NE(Guardado(ficha()).find("Auren"), std::string::npos) << Guardado(ficha());
}

// Her first level's feat and ranks, each path as the player meets it. The feat slot opens the
// feat list with "meets requirements" ticked: what she meets is there (Improved Initiative,
// Extra Turning), and Power Attack without Str 13, Weapon Focus without a +1 base attack and
// an epic feat are not; the one picked fills the slot. Ranks typed past the 1st-level maximum
// are refused under their field and the grid keeps none; within it they are taken. The save
// stores both.
TEST_F(NoiteDeJogo, MirelaEscolheOTalentoEAsGraduacoesDoPrimeiroNivel)
{
    using namespace personagemamao;
    Copia &j = *jogador;
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmPersona/BtnTNIV")));
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmNiveis/BtnTPER"), {}, kInstante));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmNiveis/CmbNiveis"), QStringLiteral("1")));
    const QString vaga = QStringLiteral("Escolher - Talento do Nível 01");
    ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmNiveis/GridTAL"), vaga, kInstante))
        << Talentos(j).join(", ").toStdString();
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmNiveis/GridTAL"), vaga));
    const QString lista = QStringLiteral("FrmDescricao/Grid");
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), lista, {}, kInstante)) << j.Janelas().join(", ").toStdString();
    ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), lista, QStringLiteral("Iniciativa Aprimorada"), kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    EXPECT_TRUE(j.Descreve(QStringLiteral("FrmDescricao/ChkPre")).value("marcado").toBool());
    QStringList oferta;
    for (const QStringList &l : j.Linhas(lista))
        oferta << l.value(1).section(QStringLiteral(" ("), 0, 0);
    for (const auto &[talento, oferecido] : {std::pair{"Iniciativa Aprimorada", true}, std::pair{"Expulsão Adicional", true},
                                             std::pair{"Ataque Poderoso", false}, std::pair{"Foco em Arma", false},
                                             std::pair{"Reflexos Épicos", false}})
        EXPECT_EQ(oferta.contains(QString::fromUtf8(talento)), oferecido) << talento;
    ASSERT_TRUE(j.Escolhe(lista, QStringLiteral("Iniciativa Aprimorada")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmDescricao/BtnEscolher")));
    ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmNiveis/GridTAL"), QStringLiteral("Iniciativa Aprimorada"),
                         kInstante))
        << Talentos(j).join(", ").toStdString();
    EXPECT_FALSE(Talentos(j).contains(vaga));

    // Concentration, a cleric's skill: 4 ranks at most at 1st level.
    const QString nota = QStringLiteral("FrmNiveis/LbPrcNota");
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmNiveis/GridPericias"), QStringLiteral("Concentração"), false, 1));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    if (j.Descreve(QStringLiteral("FrmNiveis/CmbPerícia")).value("visivel").toBool())
        ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmNiveis/CmbPerícia"), QStringLiteral("Concentração")));
    const struct {
        const char *graduacoes;
        bool aceita;
    } graduacoes[] = {{"5", false}, {"99", false}, {"4", true}};
    for (const auto &g : graduacoes) {
        SCOPED_TRACE(g.graduacoes);
        ASSERT_TRUE(j.Escreve(QStringLiteral("FrmNiveis/EdtGrdPRC"), QLatin1String(g.graduacoes)));
        ASSERT_TRUE(j.Clica(QStringLiteral("FrmNiveis/BtnPRC")));
        ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
        EXPECT_TRUE(j.Espera(QStringLiteral("semMensagem"), {}, {}, 1000)) << j.Mensagem().value("texto").toString().toStdString();
        if (g.aceita) {
            EXPECT_TRUE(j.Espera(QStringLiteral("oculto"), nota, {}, kInstante)) << j.Le(nota).toStdString();
            EXPECT_EQ(Graduacoes(j, QStringLiteral("Concentração")), QStringLiteral("4"));
        } else {
            EXPECT_TRUE(j.Espera(QStringLiteral("visivel"), nota, {}, kInstante));
            EXPECT_TRUE(j.Espera(QStringLiteral("contem"), nota,
                                 QStringLiteral("Concentração Graduações acima do permitido. Máximo: 4."), kInstante))
                << j.Le(nota).toStdString();
            EXPECT_NE(Graduacoes(j, QStringLiteral("Concentração")), QLatin1String(g.graduacoes));
        }
    }
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmNiveis/BtnSalvar")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmNiveis/BtnSalvar")));
    ASSERT_TRUE(DepoisDeSalvar(j));
    const std::string guardada = Guardado(ficha());
    EXPECT_NE(guardada.find("Iniciativa Aprimorada"), std::string::npos) << guardada;
    EXPECT_NE(guardada.find("Concentra"), std::string::npos) << guardada;
}

// Levelled to 5: each saved level leaves the selector on the next empty one, the 4th level's
// +1 is offered beside the scores and taken in Wisdom, the rank maxima follow the level chosen
// (level + 3, half for other skills), and the sheet's scores and hit dice and the hub's card
// show the 5th-level dwarf cleric. She is closed back to the hub.
TEST_F(NoiteDeJogo, MirelaSobeAoQuintoNivelComOAumentoDoQuarto)
{
    using namespace personagemamao;
    Copia &j = *jogador;
    if (!j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmNiveis/BtnTPER"), {}, 1000))
        ASSERT_TRUE(j.Clica(QStringLiteral("FrmPersona/BtnTNIV")));
    ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmNiveis/BtnTPER"), {}, kInstante));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmNiveis/EdtXP")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmNiveis/EdtXPAdd"), {}, kInstante));
    ASSERT_TRUE(j.Escreve(QStringLiteral("FrmNiveis/EdtXPAdd"), QStringLiteral("10000")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmNiveis/BtnAddXP")));
    ASSERT_TRUE(j.Espera(QStringLiteral("texto"), QStringLiteral("FrmNiveis/EdtNV"), QStringLiteral("5"), kInstante));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmNiveis/BtnFxXP")));
    ASSERT_TRUE(j.Espera(QStringLiteral("oculto"), QStringLiteral("FrmNiveis/PXP"), {}, kInstante));
    const QString aumento = QStringLiteral("FrmNiveis/LayAumento");
    for (int nivel = 2; nivel <= 5; ++nivel) {
        SCOPED_TRACE(nivel);
        // After each saved level the page stands on the next empty one.
        if (nivel > 2)
            EXPECT_TRUE(j.Espera(QStringLiteral("texto"), QStringLiteral("FrmNiveis/CmbNiveis"),
                                 QStringLiteral("0%1").arg(nivel), kInstante))
                << j.Le(QStringLiteral("FrmNiveis/CmbNiveis")).toStdString();
        ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmNiveis/CmbNiveis"), QString::number(nivel)));
        ASSERT_TRUE(j.Escreve(QStringLiteral("FrmNiveis/EdtCLasses"), QStringLiteral("Clérigo")));
        ASSERT_TRUE(j.Clica(QStringLiteral("FrmNiveis/BtnSetCla")));
        ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmNiveis/GridCLA"), QString::number(nivel), kInstante));
        if (nivel == 4 || j.Descreve(aumento).value("visivel").toBool()) {
            if (nivel == 4 && !j.Descreve(aumento).value("visivel").toBool()) {
                // Offered once the 4th level is stored.
                ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmNiveis/BtnSalvar")));
                ASSERT_TRUE(j.Clica(QStringLiteral("FrmNiveis/BtnSalvar")));
                ASSERT_TRUE(DepoisDeSalvar(j));
                ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmNiveis/CmbNiveis"), QStringLiteral("4")));
            }
            ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), aumento, {}, kInstante));
            EXPECT_TRUE(j.Espera(QStringLiteral("texto"), QStringLiteral("FrmNiveis/LbAumento"),
                                 QStringLiteral("+1 Ponto de Atributo do 4º nível:"), kInstante));
            ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmNiveis/CmbAumento"), QStringLiteral("Sabedoria")));
        } else {
            EXPECT_FALSE(j.Descreve(aumento).value("visivel").toBool()) << "only the 4th level grants it";
        }
        ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmNiveis/BtnSalvar")));
        ASSERT_TRUE(j.Clica(QStringLiteral("FrmNiveis/BtnSalvar")));
        ASSERT_TRUE(DepoisDeSalvar(j));
        ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmNiveis/GridCLA"), QString::number(nivel), kInstante));
        if (nivel == 3) {
            // Her 3rd-level feat, once the level is stored, typed: Power Attack asks for Str 13
            // and is refused unless she insists; she does not, and the slot stays open. Extra
            // Turning she meets.
            const QString vaga = QStringLiteral("Escolher - Talento do Nível 03");
            ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmNiveis/CmbNiveis"), QStringLiteral("3")));
            ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmNiveis/GridTAL"), vaga, kInstante))
                << Talentos(j).join(", ").toStdString();
            ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmNiveis/GridTAL"), vaga));
            // The slot opens the list; she closes it and types the name.
            ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmDescricao/Grid"), {}, kInstante));
            ASSERT_TRUE(j.Fecha(QStringLiteral("FrmDescricao")));
            ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
            ASSERT_TRUE(j.Escreve(QStringLiteral("FrmNiveis/EdtTalento"), QStringLiteral("Ataque Poderoso")));
            ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmNiveis/BtnTAL"), {}, kInstante));
            ASSERT_TRUE(j.Clica(QStringLiteral("FrmNiveis/BtnTAL")));
            ASSERT_TRUE(j.Espera(QStringLiteral("mensagem"), {}, QStringLiteral("O Personagem não atende aos Requisitos do Talento!")));
            EXPECT_TRUE(j.Mensagem().value("texto").toString().contains(QStringLiteral("FOR"), Qt::CaseInsensitive) ||
                        j.Mensagem().value("texto").toString().contains(QStringLiteral("Força")))
                << j.Mensagem().value("texto").toString().toStdString();
            ASSERT_TRUE(j.Responde(QStringLiteral("O Personagem não atende aos Requisitos do Talento!"), QStringLiteral("Não")));
            ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
            EXPECT_TRUE(Talentos(j).contains(vaga)) << Talentos(j).join(", ").toStdString();
            EXPECT_FALSE(Talentos(j).contains(QStringLiteral("Ataque Poderoso")));
            ASSERT_TRUE(j.Escreve(QStringLiteral("FrmNiveis/EdtTalento"), QStringLiteral("Expulsão Adicional")));
            ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmNiveis/BtnTAL"), {}, kInstante));
            ASSERT_TRUE(j.Clica(QStringLiteral("FrmNiveis/BtnTAL")));
            ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmNiveis/GridTAL"), QStringLiteral("Expulsão Adicional"),
                                 kInstante))
                << Talentos(j).join(", ").toStdString();
            EXPECT_TRUE(j.Espera(QStringLiteral("semMensagem"), {}, {}, 1000)) << j.Mensagem().value("texto").toString().toStdString();
            ASSERT_TRUE(j.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmNiveis/BtnSalvar")));
            ASSERT_TRUE(j.Clica(QStringLiteral("FrmNiveis/BtnSalvar")));
            ASSERT_TRUE(DepoisDeSalvar(j));
        }
    }
    EXPECT_EQ(j.Le(QStringLiteral("FrmNiveis/EdtNV")), "5");
    // The rank maxima of the level chosen: 5 and 2 at 2nd, 8 and 4 at 5th.
    for (const auto &[nivel, texto] : {std::pair{2, "Graduação Máxima de Classe: 5 | Outras: 2"},
                                       std::pair{5, "Graduação Máxima de Classe: 8 | Outras: 4"}}) {
        ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmNiveis/CmbNiveis"), QString::number(nivel)));
        EXPECT_TRUE(j.Espera(QStringLiteral("texto"), QStringLiteral("FrmNiveis/LbPerNiv"), QString::fromUtf8(texto), kInstante))
            << nivel << ": " << j.Le(QStringLiteral("FrmNiveis/LbPerNiv")).toStdString();
    }

    // The sheet: a dwarf's Con +2 and Cha -2, Wis 16 + 1, five d8 hit dice.
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnTFIC")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmFichas/WBPersona"), {}, kInstante));
    const QString detalhe = Pagina(j, QStringLiteral("BtnDetalhe"), QStringLiteral("Dados de Vida:"));
    ASSERT_FALSE(detalhe.isEmpty()) << "the detailed page";
    EXPECT_TRUE(detalhe.contains(QStringLiteral("For 12, Des 10, Con 16, Int 10, Sab 17, Car 11")))
        << detalhe.left(1500).toStdString();
    EXPECT_TRUE(detalhe.contains(QRegularExpression(QStringLiteral("Dados de Vida:\\s*5d8")))) << detalhe.left(1500).toStdString();
    EXPECT_TRUE(detalhe.contains(QStringLiteral("Clérigo"))) << detalhe.left(1500).toStdString();

    // The sheet back on its front page, where the next character's sheet opens.
    EXPECT_FALSE(Pagina(j, QStringLiteral("BtnFrente"), QStringLiteral("Surpresa")).isEmpty()) << "the front page";

    // Closed, the hub's card shows her fifth cleric level; the copy stays at the hub.
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnClose")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter")));
    ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmInter/lbGrid"), kNome, kInstante));
    ASSERT_TRUE(j.Espera(QStringLiteral("ocioso"), {}));
    bool quinto = false;
    for (const QStringList &l : j.Linhas(QStringLiteral("FrmInter/lbGrid")))
        quinto = quinto || (l.value(0).startsWith(kNome) && l.value(0).contains(QStringLiteral("Clérigo 5")));
    EXPECT_TRUE(quinto) << "the card shows another level";
    const std::string guardada = Guardado(ficha());
    EXPECT_NE(guardada.find("Auren"), std::string::npos);
    for (const char *talento : {"Iniciativa Aprimorada", "Expulsão Adicional"})
        EXPECT_NE(guardada.find(talento), std::string::npos) << talento << "\n" << guardada;
    EXPECT_EQ(guardada.find("Ataque Poderoso"), std::string::npos);
    EXPECT_EQ(Guardado("SELECT COUNT(*) FROM campanha.personagem WHERE NOME = '" + kNome.toStdString() +
                       "' AND ID_CMP = (SELECT ID FROM campanha.campanha WHERE NOME = '" + kCampanha.toStdString() + "')"),
              "1");

    // The master opens her campaign to every race again, as the evening had it.
    ASSERT_TRUE(RegraDeRacas(*mestre, QStringLiteral("RacAll")));
    EXPECT_NE(Guardado(ConfigsDaCampanha()).find("RacTP=4"), std::string::npos) << Guardado(ConfigsDaCampanha());
}

}  // namespace noite
