// Hooks of the campaign, bestiary, identity, sheet and places forms, each followed from the
// start-up's wiring into the landed form it opens.

#include "ProgramaLigado.h"

#include "Programa.h"

#include <QRadioButton>
#include "LigarMagias.h"
#include "LigarWeb.h"
#include "FrmWeb.h"
#include "PaginaLeitura.h"
#include <QTabWidget>
#include "ListasMagia.h"
#include "RegistroAtaque.h"
#include "Tags.h"
#include "CopiaBancoRegras.h"

#include "AbreDano.h"
#include "AberturaDescricao.h"
#include "Dice.h"
#include "DocumentStore.h"
#include "ICallbackSink.h"
#include "ListaDescricoes.h"
#include "Mensagem.h"
#include "LinhaItem.h"
#include "MortePersonagem.h"
#include "AbreTeste.h"
#include "AbridoresJogadores.h"
#include "Abridores.h"
#include "Alvos.h"
#include "Beneficio.h"
#include "BlocoCombatente.h"
#include "Combate.h"
#include "EventosVTT.h"
#include "FrmAvalia.h"
#include "FrmCampanha.h"
#include "Comando.h"
#include "CombatenteAtual.h"
#include "CondicoesLista.h"
#include "DesfechosJogador.h"
#include "DesfechosTeste.h"
#include "Elenco.h"
#include "EstadoCriatura.h"
#include "EstadoPersonagem.h"
#include "EstadoRolagem.h"
#include "FakeServer.h"
#include "Campanha.h"
#include "Respostas.h"
#include "FabricaPersonagem.h"
#include "FrmAcoes.h"
#include "FrmINI.h"
#include "FrmModulo.h"
#include "ServicoAcoes.h"
#include "FrmCustom.h"
#include "FrmDescricao.h"
#include "FrmRolagens.h"
#include "MontaTipo.h"
#include "GradeAtaques.h"
#include "EnvioJogadores.h"
#include "EstadoRegras.h"
#include "FerramentasMestre.h"
#include "FontesBase.h"
#include "FontesTipo.h"
#include "Formularios.h"
#include "FrmAliados.h"
#include "FrmCamPer.h"
#include "FrmFichas.h"
#include "FrmInter.h"
#include "FrmItens.h"
#include "Campos.h"
#include "FrmFormas.h"
#include "FrmMagias.h"
#include "PainelArmaMagia.h"
#include "FrmMonstros.h"
#include "FrmNewMon.h"
#include "FrmNiveis.h"
#include "FrmPersona.h"
#include "FrmTokens.h"
#include "MenuTokenVTT.h"
#include "BotoesVTT.h"
#include "PaineisTokensVTT.h"
#include "EstadoQuadro.h"
#include "ItemToken.h"
#include "Ligacoes.h"
#include "FrmDano.h"
#include "FrmLogin.h"
#include "FrmTeste.h"
#include "LimpezaFim.h"
#include "ListaAcoes.h"
#include "Manobras.h"
#include "NotasMestre.h"
#include "PassosRolar.h"
#include "PonteAcoes.h"
#include "QuadroPaginas.h"
#include "PecasQuadro.h"
#include "MapaVTT.h"
#include "LigarTabuleiro.h"
#include "ItemToken.h"
#include "AlcasVTT.h"
#include "LinhaEventosVTT.h"
#include "ConfigVTT.h"
#include "MarcasVTT.h"
#include "TextosVTT.h"
#include "ServerCall.h"
#include "ZoomVTT.h"
#include "Aparencia.h"
#include "RegrasCampanha.h"
#include "RolaAtaque.h"
#include "RolaMagia.h"
#include "SaidaEnvio.h"
#include "Stores.h"
#include "SelecaoGrade.h"
#include "ServidorCampanha.h"
#include "ServidorItens.h"
#include "OperacoesItens.h"
#include "Sessao.h"
#include "Vizinhos.h"
#include "VizinhosCombate.h"
#include "Stores.h"
#include "VizinhosRolagem.h"

#include "GanchosReflexao.h"
#include "AtaqueEspecial.h"
#include "FimRolagem.h"
#include "FrmXP_PO.h"
#include "FrmXP_SEC.h"
#include "FrmAgenda.h"
#include "PainelTesouros.h"
#include "FrmQuiz.h"
#include "FrmLocais.h"
#include "PaginaComercio.h"
#include "FerramentasMapaUi.h"
#include "FrmMapa.h"
#include "TracadoRota.h"
#include "PaginaOfertas.h"
#include "PaginaMundo.h"
#include "PaginaCidade.h"
#include "FrmGuilda.h"
#include "FrmQuests.h"
#include "PainelBestiario.h"
#include "BancoMemoria.h"
#include "TabelasRegras.h"
#include "Trace.h"
#include "Beneficios.h"
#include "Espera.h"

#include <QCheckBox>
#include <QFrame>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST_F(ProgramaLigadoTest, TheCampaignFormsPicksReachTheRulesBrowser)
{
    QStringList recebidos;
    VizinhosCampanha().EscolherBanido("Magia", [&](const QString &id, const QString &nome) { recebidos << id + '=' + nome; });
    ASSERT_TRUE(FrmDescricao);
    EXPECT_EQ(FrmDescricao->vPedido.CampaignBanKind, "Magia");
    EXPECT_EQ(FrmDescricao->vPedido.PickKind, "Magia");
    EXPECT_EQ(FrmDescricao->vPedido.PickTargetForm(), "FrmCampanha");
    ASSERT_TRUE(FrmDescricao->vPedido.destino.campanha);
    FrmDescricao->vPedido.destino.campanha->Banir("33", "Magia", "Luz");
    EXPECT_EQ(recebidos, QStringList{"33=Luz"});

    bool customizar = false;
    int escolhas = 0;
    VizinhosCampanha().EscolherItem([&](bool c) {
        ++escolhas;
        customizar = c;
    });
    ASSERT_TRUE(FrmDescricao);
    EXPECT_EQ(FrmDescricao->vPedido.PickKind, "Itens");
    EXPECT_TRUE(FrmDescricao->vPedido.CampaignBanKind.isEmpty());
    // What the item filter lets through is read back from the real browser in
    // ProgramaServidor.TheCampaignFormsBrowserPicksAndPlayersSheetGoThroughTheRealForms.
    ASSERT_TRUE(FrmDescricao->vPedido.destino.campanha);
    FrmDescricao->vPedido.destino.campanha->IniciarCustom();
    EXPECT_TRUE(customizar);
    FrmDescricao->vPedido.destino.campanha->AddItem();
    EXPECT_FALSE(customizar);
    EXPECT_EQ(escolhas, 2);
    // The earlier ban request answers nobody any more.
    FrmDescricao->vPedido.destino.campanha->Banir("34", "Magia", "Trevas");
    EXPECT_EQ(recebidos.size(), 1);
}

// The campaign's "Customizar" and the items form's open the one pricing form, whose
// "Concluir" answers the form that asked.
TEST_F(ProgramaLigadoTest, CustomisingOpensThePricingForm)
{
    ASSERT_TRUE(VizinhosCampanha().Customizar);
    ASSERT_TRUE(TFrmItens::Ligacoes().AbreCustom);
    // Every tab but the breakdown prices with its calculator.
    for (int aba : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12})
        EXPECT_TRUE(TFrmCustom::Calculadoras()[aba]) << aba;
    EXPECT_FALSE(TFrmCustom::Calculadoras()[11]);
    TItemEntregue &h = Sessao().vItem;
    h = TItemEntregue{};
    h.vCstOrigem = QStringLiteral("Campanha");
    h.vCstItem = QStringLiteral("Escudo Pesado de Aço");
    h.vCstClassif = QStringLiteral("Escudo");
    h.vCstValor = 20;
    h.vModoItem = QStringLiteral("Insert");
    int confirmados = 0;
    VizinhosCampanha().Customizar([&] { ++confirmados; });
    ASSERT_TRUE(FrmCustom);
    EXPECT_TRUE(FrmCustom->isVisible());
    EXPECT_EQ(FrmCustom->Aba(), 3);
    FrmCustom->BtnConfirma->click();
    EXPECT_EQ(confirmados, 1);
    EXPECT_TRUE(Sessao().vItem.vCstConfirmado);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(FrmCustom);
}

// A trade with a shop reaches the items form and the spells page the start-up set: with
// no items form open there is no sale waiting and nothing to refresh.
TEST_F(ProgramaLigadoTest, TheShopsTradesReachTheItemsFormAndTheSpellsPage)
{
    const auto &v = TFrmLocais::VizinhosTroca();
    ASSERT_TRUE(v.VendaPendente);
    ASSERT_TRUE(v.VendaFeita);
    ASSERT_TRUE(v.CompraFeita);
    ASSERT_TRUE(v.AbreConjuracao);
    ASSERT_TRUE(v.catalogo);
    ASSERT_FALSE(FrmItens);
    EXPECT_FALSE(v.VendaPendente().has_value());
    Sessao().FormReady = false;
    v.VendaFeita(QStringLiteral("65"));
    EXPECT_TRUE(Sessao().FormReady) << "the items form is the user's again after the sale";
    v.CompraFeita(TrocaLoja::TCompra{});
}

// The tracker's end button opens the end-of-combat form, whose skip shows the treasure
// stage the start-up set, with its loot list in place of the old notice.
TEST_F(ProgramaLigadoTest, SkippingTheExperienceShowsTheLootList)
{
    ASSERT_TRUE(VizinhosCombate().XP_PO);
    VizinhosCombate().XP_PO();
    ASSERT_TRUE(FrmXP_PO);
    FrmXP_PO->BtnSemXPClick();
    TPainelTesouros *p = PainelTesouros::De(*FrmXP_PO);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->GridItens->isVisible());
    EXPECT_EQ(p->GridItens->columnCount(), Espolios::NColunas);
    // A customisable template picked for the loot opens the real pricing form for it.
    TItemEntregue &h = Sessao().vItem;
    h = TItemEntregue{};
    h.vCstItem = QStringLiteral("Poção*");
    h.vCstIdItem = QStringLiteral("74");
    h.vCstClassif = QStringLiteral("Poção Mágica");
    h.vModoItem = QStringLiteral("Insert");
    p->IniciarCustom();
    p->TCustomTimer();
    ASSERT_TRUE(FrmCustom);
    EXPECT_EQ(FrmCustom->Aba(), 8);
    EXPECT_EQ(Sessao().vItem.vCstOrigem, "XP_PO");
    FrmCustom->BtnCancel->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(FrmCustom);
    delete FrmXP_PO;
}

// The hub's calendar button and the campaign form's open the one calendar: the user's own
// and the group's, each with its title.
TEST_F(ProgramaLigadoTest, TheHubAndTheCampaignFormOpenTheCalendar)
{
    ASSERT_TRUE(Shell::Abridores().Agenda);
    ASSERT_TRUE(VizinhosCampanha().Agenda);
    Sessao().vID_CMP = QStringLiteral("7");
    Shell::Abridores().Agenda(QStringLiteral("Agenda Compartilhada"));
    ASSERT_TRUE(FrmAgenda);
    EXPECT_TRUE(FrmAgenda->isVisible());
    EXPECT_FALSE(FrmAgenda->Grupo());
    EXPECT_EQ(FrmAgenda->LbAgenda->text(), "Agenda Compartilhada");
    EXPECT_EQ(FrmAgenda->idCampanha, "");
    // The program's campaign stays for the other forms.
    EXPECT_EQ(Sessao().vID_CMP, "7");
    VizinhosCampanha().Agenda(QStringLiteral("Agenda do Grupo"));
    ASSERT_TRUE(FrmAgenda);
    EXPECT_TRUE(FrmAgenda->Grupo());
    EXPECT_EQ(FrmAgenda->LbAgenda->text(), "Agenda do Grupo");
    EXPECT_EQ(FrmAgenda->idCampanha, "7");
    delete FrmAgenda;
    FrmAgenda = nullptr;
}

// The tracker's session-close button opens the session's experience form through the
// start-up's hook, with the campaign's split read into it.
TEST_F(ProgramaLigadoTest, TheSessionCloseButtonOpensTheSessionExperienceForm)
{
    ASSERT_TRUE(VizinhosCombate().XP_SEC);
    Uteis::CreateStores();
    Uteis::MemIniOp(Uteis::Doc::Conf, "G", "Config", "DistibXP", "3");
    VizinhosCombate().XP_SEC();
    ASSERT_TRUE(FrmXP_SEC);
    EXPECT_TRUE(FrmXP_SEC->isVisible());
    EXPECT_EQ(FrmXP_SEC->LbComb->text(), "Combate 70%");
    EXPECT_TRUE(Sessao().FormReady);
    FrmXP_SEC->BtnCloseClick();
    EXPECT_FALSE(FrmXP_SEC);
    Uteis::Store(Uteis::Doc::Conf).limpa();
}

// The bestiary's tools arrow opens the non-player character tools on the real form.
TEST_F(ProgramaLigadoTest, TheBestiarysToolsArrowOpensTheCharacterTools)
{
    ASSERT_TRUE(VizinhosBestiario().Adds);
    TFrmMonstros *antes = FrmMonstros;
    TFrmMonstros bestiario;
    FrmMonstros = &bestiario;
    bestiario.BtnAddsClick();
    auto *barra = bestiario.findChild<QWidget *>(QStringLiteral("LayPDM"));
    ASSERT_TRUE(barra);
    EXPECT_FALSE(barra->isHidden());
    EXPECT_TRUE(bestiario.findChild<QWidget *>(QStringLiteral("LayNovo")));
    FrmMonstros = antes;
}

// The pane's "Chances" opens the real balance report in the bestiary's own tab, and "Voltar"
// brings the pane back.
TEST_F(ProgramaLigadoTest, TheBestiarysChancesOpensTheBalanceReport)
{
    ASSERT_TRUE(VizinhosBestiario().Chance);
    TFrmMonstros *antes = FrmMonstros;
    TFrmMonstros bestiario;
    FrmMonstros = &bestiario;
    const TEstadoCriatura criatura = EstadoCriatura();
    EstadoCriatura().registro.insert(QStringLiteral("MONSTRO"), QStringLiteral("Ogro"));
    EstadoCriatura().resumo = QStringLiteral("<PV>29</PV><CA>16 T:8 S:16</CA>");
    bestiario.TCFichas->setCurrentWidget(bestiario.TabMonstro);
    bestiario.LbTopo->setText(QStringLiteral("Ogro (Grande)"));
    Sessao().vMontando = true;
    bestiario.BtnMonPerClick();
    auto *aba = bestiario.findChild<QWidget *>(QStringLiteral("TabChance"));
    auto *pagina = bestiario.findChild<QTextBrowser *>(QStringLiteral("WebChance"));
    ASSERT_TRUE(aba && pagina);
    EXPECT_EQ(bestiario.TCFichas->currentWidget(), aba);
    EXPECT_EQ(bestiario.LbTopo->text(), QStringLiteral("Balanceamento de Combate"));
    EXPECT_TRUE(pagina->toPlainText().contains(QStringLiteral("Monstro: Ogro"))) << pagina->toPlainText().toStdString();
    EXPECT_FALSE(Sessao().vMontando);
    bestiario.BtnColoseClick();
    EXPECT_EQ(bestiario.TCFichas->currentWidget(), bestiario.TabMonstro);
    EXPECT_EQ(bestiario.LbTopo->text(), QStringLiteral("Ogro (Grande)"));
    EstadoCriatura() = criatura;
    FrmMonstros = antes;
}

// The bestiary's and the identity form's "Buscar" open the real picker on the creature's
// folder, and "Escolher" writes the previewed address into the opener's own token field.
TEST_F(ProgramaLigadoTest, TheBestiarysAndTheIdentityFormsSearchReachThePicker)
{
    ASSERT_TRUE(VizinhosBestiario().Busca);
    ASSERT_TRUE(TFrmPersona::Ligacoes().Busca);
    TFrmMonstros *antes = FrmMonstros;
    TFrmMonstros bestiario;
    FrmMonstros = &bestiario;
    const TEstadoCriatura criatura = EstadoCriatura();
    EstadoCriatura().registro.insert(QStringLiteral("TIPO"), QStringLiteral("Humanóide Monstruoso"));
    bestiario.BtnBusca->click();
    ASSERT_TRUE(FrmTokens);
    EXPECT_TRUE(FrmTokens->isVisible());
    EXPECT_EQ(FrmTokens->Modo(), QStringLiteral("Token"));
    EXPECT_EQ(FrmTokens->LbBusca->text(), QStringLiteral("Busca de Tokens on-Line"));
    EXPECT_EQ(FrmTokens->CmbTipo->currentText(), QStringLiteral("HumanoideMonstruoso"));
    EXPECT_TRUE(Sessao().FormReady);
    FrmTokens->Previa(QStringLiteral("/HumanoideMonstruoso/minotauro.png"));
    FrmTokens->BtnEscolher->click();
    EXPECT_EQ(bestiario.EdtToken->text(), TFrmTokens::Loja() + QStringLiteral("/Tokens/HumanoideMonstruoso/minotauro.png"));
    EXPECT_FALSE(FrmTokens->isVisible());
    EstadoCriatura() = criatura;
    FrmMonstros = antes;

    TFrmPersona *persona = FrmPersona;
    TFrmPersona identidade;
    FrmPersona = &identidade;
    identidade.BtnBusca->click();
    ASSERT_TRUE(FrmTokens);
    EXPECT_EQ(Sessao().CallingFormName, QStringLiteral("FrmPersona"));
    FrmTokens->Previa(QStringLiteral("/Humanoides/Elfos/elfo-mago.png"));
    FrmTokens->BtnEscolherClick();
    EXPECT_EQ(identidade.EdtToken->text(), TFrmTokens::Loja() + QStringLiteral("/Tokens/Humanoides/Elfos/elfo-mago.png"));
    FrmPersona = persona;
    BuscaTokensUi::Destruir();
}

// The bestiary's "Criar" opens the real creature editor, at a fresh creature, its save
// wired; the download of shared creatures is set for the bestiary and the tracker.
TEST_F(ProgramaLigadoTest, TheBestiarysCreateOpensTheCreatureEditor)
{
    ASSERT_TRUE(VizinhosBestiario().Novas);
    EXPECT_FALSE(FrmNewMon);
    TFrmMonstros bestiario;
    bestiario.BtnNovasClick();
    ASSERT_TRUE(FrmNewMon);
    EXPECT_TRUE(FrmNewMon->isVisible());
    EXPECT_TRUE(FrmNewMon->windowTitle().startsWith(QStringLiteral("Tavro       (")));
    EXPECT_EQ(FrmNewMon->Editor().idEditado, "0");
    EXPECT_EQ(FrmNewMon->GridAtaques->rowCount(), 1);
    EXPECT_TRUE(EditorCriatura::VizinhosEditorCriatura().Salvar);
    ASSERT_TRUE(VizinhosBestiario().Baixar);
    ASSERT_TRUE(FontesSelecao().Baixar);
    // Catalogue ids are never copied.
    EXPECT_TRUE(VizinhosBestiario().Baixar(9999));
    EXPECT_TRUE(FontesSelecao().Baixar(42));
    ESPERA_QUE(Sessao().FormReady, 5000);
    {
        // The start-up's wiring runs the fields that follow from a type chosen in the window.
        BancoMemoria banco;
        QFile schema(QStringLiteral(TAVRO_SOURCE_DIR "/data/schema.sql"));
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
        ASSERT_TRUE(banco.ExecDD(QString::fromUtf8(schema.readAll())));
        ASSERT_TRUE(banco.ExecDD(QStringLiteral(
            "insert into tipo (ID, NOME, DV, FORT, REF, VON, ND_DV) values (14, 'Morto-Vivo', 'd12', 6, 6, 12, 4)")));
        FrmNewMon->Campo(QStringLiteral("EdQTD_DV"))->setText(QStringLiteral("8"));
        emit FrmNewMon->Campo(QStringLiteral("EdQTD_DV"))->textEdited(QStringLiteral("8"));
        QComboBox *tipo = FrmNewMon->Lista(QStringLiteral("CmbTIPO"));
        tipo->setCurrentIndex(tipo->findText(QStringLiteral("Morto-Vivo")));
        EXPECT_EQ(FrmNewMon->Lista(QStringLiteral("CmbDV"))->currentText(), "d12");
        EXPECT_EQ(FrmNewMon->Lista(QStringLiteral("CmbVONTADE"))->currentText(), "Bom");
        EXPECT_EQ(FrmNewMon->Campo(QStringLiteral("EdtCONSTITUICAO"))->text(), "Nula");
        EXPECT_EQ(FrmNewMon->Campo(QStringLiteral("EdtPROG1_DE"))->text(), "9");
        EXPECT_EQ(FrmNewMon->Campo(QStringLiteral("EdtND"))->text(), "2");
    }
    FrmNewMon->BtnCloseClick();
    EXPECT_FALSE(FrmNewMon->isVisible());
}

// Closing the tracker leaves a window to go on from: the campaign's, or the hub when no
// campaign form is there; never every window hidden.
TEST_F(ProgramaLigadoTest, ClosingTheTrackerBringsBackTheWindowItCameFrom)
{
    ASSERT_TRUE(FrmInter);
    ASSERT_TRUE(VizinhosCombate().Campanha);
    TFrmCampanha *campanha = FrmCampanha;
    FrmCampanha = nullptr;
    FrmInter->hide();
    VizinhosCombate().Campanha();
    EXPECT_TRUE(FrmInter->isVisible());
    FrmInter->hide();
    FrmCampanha = campanha;
}

// The identity page's campaign tab reaches the campaign's rating opener with the member
// to rate, in answer mode, sized to the page (the form itself reads the server).
TEST_F(ProgramaLigadoTest, TheIdentityPagesRatingReachesTheRatingOpener)
{
    ASSERT_TRUE(TFrmPersona::Ligacoes().Avalia);
    const auto abrir = AbridoresJogadores().Avalia;
    int aberturas = 0;
    AbridoresJogadores().Avalia = [&aberturas] { ++aberturas; };
    Sessao().vSoLeitura = true;
    QWidget pagina;
    TFrmPersona::Ligacoes().Avalia(QStringLiteral("12"), &pagina);
    AbridoresJogadores().Avalia = abrir;
    EXPECT_EQ(aberturas, 1);
    EXPECT_EQ(Sessao().vAvaliado, "12");
    EXPECT_FALSE(Sessao().vSoLeitura);
}

// Leaving the campaign from the identity page: the reason reaches the rating form's remark.
TEST_F(ProgramaLigadoTest, TheIdentityPagesLeavingReasonReachesTheRatingForm)
{
    ASSERT_TRUE(TFrmPersona::Ligacoes().NotaAvaliacao);
    ASSERT_TRUE(TFrmPersona::Ligacoes().SairCampanha);
    ASSERT_TRUE(TFrmPersona::Ligacoes().PerguntaSair);
    TFrmPersona::Ligacoes().NotaAvaliacao(QStringLiteral("Saí da Campanha: A, Motivo: "));
    EXPECT_EQ(TFrmAvalia::ObsPendente(), "Saí da Campanha: A, Motivo: ");
    TFrmAvalia::ObsPendente().clear();
}

TEST_F(ProgramaLigadoTest, TheSheetTrackerAndPlayersHooksReachTheirForms)
{
    ASSERT_TRUE(FrmRolagens);
    const struct {
        std::function<void()> pedir;
        const char *chamador, *aguardando, *rAuto;
    } casos[] = {
        {[] { TFrmFichas::Ligacoes().Rolagens(QStringLiteral("Ataque")); }, "FrmFichas", "", "Ataque"},
        {[] { TFrmFichas::Ligacoes().jogo.Rolagens(QStringLiteral("AtaqueOP"), QStringLiteral("Desarme"), false); },
         "FrmFichas", "Desarme", "AtaqueOP"},
        {[] { VizinhosCombate().RolagensPedido(QStringLiteral("Ataque"), QStringLiteral("Separar"), false); }, "FrmINI",
         "Separar", "Ataque"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.aguardando);
        Sessao().vCallDano = QStringLiteral("|DSA|<AC>15</AC>");
        Sessao().vAguardando.clear();
        FrmRolagens->hide();
        caso.pedir();
        EXPECT_TRUE(FrmRolagens->isVisible());
        EXPECT_EQ(Sessao().CallingFormName, caso.chamador);
        EXPECT_EQ(Sessao().vAguardando, caso.aguardando);
        EXPECT_EQ(EstadoRolagem().rAuto, caso.rAuto);
        if (*caso.aguardando)
            EXPECT_EQ(Sessao().vCallDano, "|DSA|<AC>15</AC>");
    }
    FrmRolagens->hide();
    // The pickers' "Que eu saiba Usar" and "Que eu não tenha" read the open character.
    EstadoPersonagem().proficienciaArmas = QStringLiteral("SIM,EXÓ,712");
    EstadoPersonagem().PerAllTal = QStringLiteral("5,40");
    ASSERT_TRUE(Descricoes::PersonagemLista());
    EXPECT_EQ(Descricoes::PersonagemLista()->WeaponProficiencies(), "SIM,EXO,712");
    EXPECT_EQ(Descricoes::PersonagemLista()->CharacterFeats(), "5,40");
    EstadoPersonagem() = TEstadoPersonagem{};
    // The players block's "Ficha" opening the character window goes through the real forms
    // and server in ProgramaServidor.TheCampaignFormsBrowserPicksAndPlayersSheetGoThroughTheRealForms.
}

// The campaign form's "Guildas e Organizações" opens the guilds form through the start-up's
// wiring, its city buttons disabled (only the places form's city editor enables them).
TEST_F(ProgramaLigadoTest, TheCampaignFormsGuildButtonOpensTheGuildsFormWithoutCityButtons)
{
    ASSERT_TRUE(VizinhosCampanha().Guilda);
    TFrmCampanha campanha;
    Sessao().FormReady = true;
    campanha.BtnOrgsClick();
    ASSERT_TRUE(FrmGuilda);
    EXPECT_TRUE(FrmGuilda->isVisible());
    EXPECT_EQ(Sessao().CallingFormName, "FrmCampanha");
    EXPECT_EQ(FrmGuilda->TabControl->currentWidget(), FrmGuilda->TabLoc);
    FrmGuilda->BtnNovoClick();
    EXPECT_FALSE(FrmGuilda->BtnCit01->isEnabled());
    EXPECT_FALSE(FrmGuilda->BtnCit02->isEnabled());
    GuildaUi::Destruir();
}

// The tracker's quest and link buttons and the campaign form's quest button open the
// side-quest library through the start-up's wiring, each on its page.
TEST_F(ProgramaLigadoTest, EveryOpenerOfTheQuestLibraryShowsItOnItsPage)
{
    const struct {
        std::function<void()> abrir;
        const char *pagina;
    } casos[] = {
        {[] { Shell::Abridores().Quests(QString()); }, "TabAbre"},
        {[] { Shell::Abridores().Quests(QStringLiteral("TabLinks")); }, "TabLinks"},
        {[] { VizinhosCampanha().Quests(); }, "TabAbre"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.pagina);
        ASSERT_NO_FATAL_FAILURE(caso.abrir());
        ASSERT_TRUE(FrmQuests);
        EXPECT_TRUE(FrmQuests->isVisible());
        EXPECT_EQ(FrmQuests->TabControl->currentWidget()->objectName(), caso.pagina);
    }
    QuestsUi::Destruir();
}

// The hub's pending poll and the player's "|QST|" open the answering view, the tracker
// and the campaign form the poll list; a hub count of 2 re-arms its check on closing.
TEST_F(ProgramaLigadoTest, EveryOpenerOfThePollFormShowsItInItsView)
{
    const bool havia = FrmFichas != nullptr;
    ASSERT_TRUE(havia || FabricaPersonagem().Cria(PaginaPer::Ficha));
    const struct {
        std::function<void()> abrir;
        const char *pagina;
        bool rearma = false;
    } casos[] = {
        {[] {
             Sessao().CallingFormName = QStringLiteral("FrmInter");
             Sessao().vID_QUIZ = QStringLiteral("7");
             TFrmInter::Ganchos().MostrarQuiz(2);
         },
         "TabQuiz", true},
        {[] {
             Sessao().vCallDano = QStringLiteral("|ALL|QST|7|");
             FrmFichas->Canal().Vizinhos().Enquete(QStringLiteral("7"));
         },
         "TabQuiz"},
        {[] { Shell::Abridores().Quiz(); }, "TabCadastro"},
        {[] { VizinhosCampanha().Quiz(); }, "TabCadastro"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.pagina);
        Sessao().vID_QUIZ = QStringLiteral("7");
        caso.abrir();
        ASSERT_TRUE(FrmQuiz);
        EXPECT_TRUE(FrmQuiz->isVisible());
        EXPECT_EQ(FrmQuiz->TabControl->currentWidget()->objectName(), caso.pagina);
        if (QString::fromLatin1(caso.pagina) == QLatin1String("TabCadastro"))
            EXPECT_TRUE(Sessao().vID_QUIZ.isEmpty());
        ASSERT_TRUE(FrmInter);
        FrmInter->TQuiz->stop();
        FrmQuiz->close();
        EXPECT_EQ(FrmInter->TQuiz->isActive(), caso.rearma);
        Sessao().vCallDano.clear();
    }
    delete FrmQuiz;
    if (!havia) {
        delete FrmFichas;
        FrmFichas = nullptr;
    }
}

// The tracker, the campaign form, the identity page and the items form's buying and
// selling open the places form through the start-up's hooks, each in its caller's mode.
TEST_F(ProgramaLigadoTest, EveryOpenerOfThePlacesFormShowsItInItsCallersMode)
{
    TFrmItens itens;
    const struct {
        const char *nome;
        std::function<void()> abrir;
        const char *pagina;
        bool consulta;
    } casos[] = {
        {"FrmINI", [] { Shell::Abridores().Locais(); }, "TabAbre", false},
        {"FrmCampanha", [] { VizinhosCampanha().Locais(); }, "TabAbre", false},
        {"FrmPersona", [] { TFrmPersona::Ligacoes().AbreLocais(); }, "TabAbre", true},
        {"FrmItens", [&] { TFrmItens::Ligacoes().AbreLoja(itens, QStringLiteral("FrmItens")); }, "TabLoc", true},
        {"Venda", [&] { TFrmItens::Ligacoes().AbreLoja(itens, QStringLiteral("Venda")); }, "TabLoc", true},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        Sessao().CallingFormName = QString::fromLatin1(caso.nome);
        caso.abrir();
        ASSERT_TRUE(FrmLocais);
        EXPECT_TRUE(FrmLocais->isVisible());
        EXPECT_EQ(FrmLocais->Pagina(), caso.pagina);
        EXPECT_EQ(FrmLocais->Estado().Consulta(), caso.consulta);
        EXPECT_EQ(FrmLocais->Estado().chamador, caso.nome);
        // The world page's deletion question is answered on this form, and what it gives the
        // city editor reaches it.
        EXPECT_EQ(Respostas().Dono(TPaginaMundo::kPerguntaExcluir, 1), "FrmLocais");
        EXPECT_EQ(Respostas().Dono(TPaginaMundo::kPerguntaExcluir, 3), "FrmLocais");
        // The shops question and the shop's delete question are answered on it too.
        for (int q : {TPaginaComercio::kPerguntaCriar, TPaginaComercio::kPerguntaExcluir})
            for (int botao : {1, 3})
                EXPECT_EQ(Respostas().Dono(q, botao), "FrmLocais") << q;
        EXPECT_EQ(FrmLocais->PaginasForm().comercios, FrmLocais->PaginaComercio) << "its own shops tab";
        EXPECT_EQ(FrmLocais->PaginasForm().ofertas, FrmLocais->PaginaOfertas) << "its own offers tab";
        EXPECT_TRUE(FrmLocais->PaginaComercio->IndiceCidade && FrmLocais->PaginaComercio->TipoCidade && FrmLocais->PaginaComercio->NomeCidade &&
                    FrmLocais->PaginaComercio->BuscaComercios && FrmLocais->PaginaComercio->Pagina &&
                    FrmLocais->PaginaComercio->Ofertas && FrmLocais->PaginaComercio->Alerta &&
                    FrmLocais->PaginaComercio->OK && FrmLocais->PaginaComercio->Erro &&
                    FrmLocais->PaginaComercio->Pergunta);
        ASSERT_TRUE(FrmLocais->PaginaMundo->TemplosCidade);
        ASSERT_TRUE(FrmLocais->PaginaMundo->RegioesCidade);
        FrmLocais->PaginaMundo->RegioesCidade({QStringLiteral("Vale Norte, Reino")});
        EXPECT_GE(FrmLocais->PaginaCidade->CmbCitLoc->findText(QStringLiteral("Vale Norte, Reino")), 0);
        FrmLocais->PaginaMundo->TemplosCidade({QStringLiteral("Deusa do Vale")});
        FrmLocais->PaginaMundo->TemplosCidade({QStringLiteral("Deusa do Vale")});
        EXPECT_EQ(FrmLocais->PaginaCidade->CmbTemplo->findText(QStringLiteral("Deusa do Vale")), FrmLocais->PaginaCidade->CmbTemplo->count() - 1)
            << "appended once";
        EXPECT_EQ(FrmLocais->PaginasForm().cidade, FrmLocais->PaginaCidade) << "its own city editor";
        // The city generator reads the world tab's plane and main deity, none chosen here.
        ASSERT_TRUE(FrmLocais->PaginaCidade->PlanoDoMundo);
        ASSERT_TRUE(FrmLocais->PaginaCidade->DivindadeDoMundo);
        EXPECT_EQ(FrmLocais->PaginaCidade->PlanoDoMundo(), "");
        EXPECT_EQ(FrmLocais->PaginaCidade->DivindadeDoMundo(), "");
        FrmLocais->close();
    }
}

// The identity page's map button and the places form's map buttons open the real map on
// the world they name, through the start-up's hooks.
TEST_F(ProgramaLigadoTest, TheMapButtonsOpenTheWorldMap)
{
    ASSERT_TRUE(VizinhosCampanha().Mapa);
    ASSERT_TRUE(Locais::Paginas().mapa);
    TFrmPersona *persona = FrmPersona;
    TFrmPersona identidade;
    FrmPersona = &identidade;
    ASSERT_TRUE(TFrmPersona::Ligacoes().MapaDisponivel && TFrmPersona::Ligacoes().MapaDisponivel());
    Campanha().vIdMundo = QStringLiteral("7");
    identidade.BtnMapaClick();
    ASSERT_TRUE(FrmMapa);
    EXPECT_TRUE(FrmMapa->isVisible());
    EXPECT_EQ(FrmMapa->IdMundo(), 7);
    Locais::Paginas().mapa->Abrir(8);
    ASSERT_TRUE(FrmMapa);
    EXPECT_EQ(FrmMapa->IdMundo(), 8);
    EXPECT_EQ(Respostas().Dono(TFrmMapa::kPerguntaRecarregar, 1), "FrmMapa");
    // The ruler is the map's own now, no longer a tool that is not there yet: on this world
    // without a picture it says why nothing can be drawn.
    ASSERT_TRUE(Mensagem);
    while (Mensagem->vExibindo)
        Mensagem->Btn01Click();
    FrmMapa->BtnDist->click();
    ASSERT_TRUE(FrmMapa->RotaMapa);
    EXPECT_FALSE(FrmMapa->RotaMapa->Ativa());
    EXPECT_TRUE(Mensagem->TextoAtual().startsWith(QStringLiteral("Este mapa ainda não tem tamanho")))
        << Mensagem->TextoAtual().toStdString();
    while (Mensagem->vExibindo)
        Mensagem->Btn01Click();
    // The settings button of a user who does not own the world switches the open map's
    // edit mode through the start-up's hook; the travel question is the tools'.
    ASSERT_TRUE(FrmMapa->Ferramentas());
    EXPECT_FALSE(FrmMapa->ChkEdicao->isChecked());
    FrmMapa->BtnConfigClick();
    EXPECT_TRUE(FrmMapa->ChkEdicao->isChecked());
    EXPECT_EQ(FrmMapa->RndEdt->width(), 162);
    EXPECT_EQ(Respostas().Dono(FerramentasMapa::kPerguntaViagem, 1), "FerramentasMapa");
    // A press on the picture outside the tools' modes is the map's own (it starts a pan).
    EXPECT_FALSE(TFrmMapa::Ganchos().Pressiona(QPointF(1, 1)));
    FrmPersona = persona;
    Campanha() = TCampanha{};
    MapaUi::Destruir();
}

// The tracker's organisation builder computes members of another creature through the
// bestiary's calculator the start-up sets: the ogre with four barbarian levels, then a
// goblin, each with its own values.
TEST_F(ProgramaLigadoTest, TheOrganisationBuildersCalculatorIsTheBestiarys)
{
    QTemporaryDir dir;
    const QString copia = CopiaBancoRegras(dir);
    ASSERT_FALSE(copia.isEmpty());
    BancoMemoria banco(copia);
    Uteis::LimpaCachesRegras();
    ASSERT_TRUE(FontesElenco().Calculadora);
    auto id = [&](const char *sql) {
        Sql::Comando q = banco.Prepara(QString::fromUtf8(sql));
        return q.step() ? q.texto(0).toLongLong() : 0;
    };
    const qint64 ogro = id("SELECT ID FROM monstro WHERE MONSTRO = 'Ogro' ORDER BY ID");
    const qint64 goblin = id("SELECT ID FROM monstro WHERE MONSTRO = 'Goblin, Combatente de 1º Nível' ORDER BY ID");
    const qint64 barbaro = id("SELECT ID FROM classe WHERE CLASSE = 'Bárbaro'");
    std::unique_ptr<ICalculadoraCriatura> c = FontesElenco().Calculadora();
    ASSERT_TRUE(c);
    const TCriaturaCalculada a = c->Calcula({ogro, int(barbaro), 4, 0});
    const TCriaturaCalculada g = c->Calcula({goblin, 0, 0, 0});
    EXPECT_EQ(Uteis::GetTag(a.registro, QStringLiteral("CLA")), "Bárbaro");
    EXPECT_EQ(Uteis::GetTag(a.registro, QStringLiteral("NV")), "4");
    EXPECT_EQ(a.nd, "7");
    EXPECT_EQ(Uteis::GetTag(a.resumo, QStringLiteral("BBA")), "7");
    EXPECT_EQ(Uteis::GetTag(g.registro, QStringLiteral("ID")), QString::number(goblin));
    EXPECT_EQ(g.nd, "1/3");
    EXPECT_THROW(c->Calcula({0, 0, 0, 0}), std::exception);
    ASSERT_TRUE(VizinhosCombate().FichaCriatura);
    Uteis::LimpaCachesRegras();
}

}
