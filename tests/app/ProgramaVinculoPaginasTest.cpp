// Hooks of the character's pages (spells, shapes, allies) and of the spellbook, each followed
// from the start-up's wiring into the landed form it reaches.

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

// The tracker's spells button, a spell action of the actions service, the dice form's
// hand-over and the character window's factory all show the one spells page.
TEST_F(ProgramaLigadoTest, EveryOpenerOfTheSpellsPageShowsIt)
{
    ASSERT_TRUE(VizinhosCombate().Magias);
    ASSERT_TRUE(ServicoAcoes().vizinhos.AbreMagias);
    ASSERT_TRUE(Rolagem::FormMagias().abrir);
    const struct {
        const char *nome;
        std::function<void()> abrir;
        const char *chamador;
    } casos[] = {
        {"tracker", [] { VizinhosCombate().Magias(QStringLiteral("x"), QStringLiteral("9"), QStringLiteral("14")); }, "FrmINI"},
        {"actions", [] { ServicoAcoes().vizinhos.AbreMagias(); }, "FrmFichas"},
        {"dice", [] { Rolagem::FormMagias().abrir(QStringLiteral("MAG")); }, "FrmFichas"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        Sessao().CallingFormName = QLatin1String(c.chamador);
        if (FrmMagias)
            FrmMagias->hide();
        c.abrir();
        ASSERT_TRUE(FrmMagias);
        EXPECT_TRUE(FrmMagias->isVisible());
        EXPECT_TRUE(Sessao().CallingFormName.contains(QLatin1String(c.chamador)));
        FrmMagias->TShowTimer();
        EXPECT_TRUE(Sessao().FormReady);
    }
    // The dice form's spell-like kind opens the page on that list, not on an empty choice.
    EspeciaisCriatura().habilidadesMagicas = {QStringList(ColHabMagica::Colunas)};
    Sessao().CallingFormName = QStringLiteral("FrmFichas");
    FrmMagias->hide();
    FrmMagias->Reconstroi();
    Rolagem::FormMagias().abrir(QStringLiteral("HSM"));
    FrmMagias->TShowTimer();
    EXPECT_EQ(FrmMagias->CmbClasse->currentText(), QStringLiteral("Habilidades Similares à Magia"));
    EspeciaisCriatura() = TEspeciaisCriatura{};
    FrmMagias->hide();
    // The tracker's scores reached the page's fields (read once the program is built).
    Sessao().Crinado = false;
    Sessao().CallingFormName = QStringLiteral("FrmINI");
    VizinhosCombate().Magias(QStringLiteral("x"), QStringLiteral("9"), QStringLiteral("14"));
    FrmMagias->TShowTimer();
    FrmMagias->EdtIntChange();
    EXPECT_EQ(FrmMagias->modInt, 4);
    EXPECT_EQ(FrmMagias->modSab, -1);
    FrmMagias->hide();
    EXPECT_FALSE(Sessao().CallingFormName.contains(QLatin1String("FrmMagias")));
    TFabricaPersonagem &f = FabricaPersonagem();
    EXPECT_TRUE(f.Existe(PaginaPer::Magias));
    EXPECT_EQ(f.Formulario(PaginaPer::Magias), static_cast<QWidget *>(FrmMagias));
    delete FrmMagias;
    EXPECT_FALSE(f.Existe(PaginaPer::Magias));
    EXPECT_TRUE(f.Cria(PaginaPer::Magias));
    EXPECT_TRUE(qobject_cast<QWidget *>(f.Formulario(PaginaPer::Magias)));
    delete FrmMagias;
}

// The shape's stat block as the dice and actions forms read it: two attacks, and how
// often the actions form asked for a rebuild.
class TMontaFormaPrograma : public IMontaForma {
public:
    QStringList pedidos;
    void MontaMON(TPaginaLeitura *, const TPedidoForma &p) override { pedidos << p.entrada; }
    int ModConForma() const override { return 3; }
    QStringList Ataques() const override { return {QStringLiteral("Mordida"), QStringLiteral("Garra")}; }
    // A black bear's bite and claws: +2 (1d6+2) and +7 (1d4+4).
    QList<QStringList> TabelaAtaques() const override
    {
        return {{"", "Mordida", "1", "d6", "2", "20", "2", "2", "2", ""},
                {"", "Garra", "1", "d4", "2", "20", "1", "7", "4", ""}};
    }
    bool SimilaresMagia() const override { return false; }
    QString Resumo() const override { return QStringLiteral("<CRIA>Lobo</CRIA>"); }
    QString Tamanho() const override { return QStringLiteral("Médio"); }
};

// The actions form's shapes view, the dice form's return button and the character
// window's factory show the one shapes page; the actions form's rebuild reaches its
// stat block and the dice form opened from it acts as the shape.
TEST_F(ProgramaLigadoTest, EveryOpenerOfTheShapesPageShowsIt)
{
    ASSERT_TRUE(ServicoAcoes().vizinhos.AbreFormas && ServicoAcoes().vizinhos.RefazForma && BotoesVizinhos().mostraFormas);
    const struct {
        const char *nome;
        std::function<void()> abrir;
    } casos[] = {
        {"actions", [] { ServicoAcoes().vizinhos.AbreFormas(); }},
        {"dice", [] { BotoesVizinhos().mostraFormas(); }},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        if (FrmFormas)
            FrmFormas->hide();
        c.abrir();
        ASSERT_TRUE(FrmFormas);
        EXPECT_TRUE(FrmFormas->isVisible());
        FrmFormas->TShowTimer();
        EXPECT_TRUE(Sessao().FormReady);
        EXPECT_EQ(Sessao().OrgPDJ, QStringLiteral("Forma"));
    }
    TFabricaPersonagem &f = FabricaPersonagem();
    EXPECT_EQ(f.Formulario(PaginaPer::Formas), static_cast<QWidget *>(FrmFormas));

    TMontaFormaPrograma monta;
    TFrmFormas::Montador() = &monta;
    {
        const QSignalBlocker a(FrmFormas->CmbLstFRM);
        const QSignalBlocker b(FrmFormas->CmbFRM);
        FrmFormas->CmbLstFRM->addItem(QStringLiteral("Forma Selvagem"));
        FrmFormas->CmbLstFRM->setCurrentIndex(0);
        FrmFormas->CmbFRM->addItem(QStringLiteral("Lobo"));
        FrmFormas->CmbFRM->setCurrentIndex(0);
    }
    ASSERT_TRUE(Shell::PonteAcoes().Acoes);
    Shell::PonteAcoes().Acoes();
    ASSERT_TRUE(AcoesUi::FrmAcoes && AcoesUi::FrmAcoes->vizinhos.RefazForma);
    // The actions form raised the building flag while it was made; it lowers it when shown.
    Sessao().Crinado = false;
    QStringList talento(ColTalento::Colunas);
    talento[ColTalento::Id] = QStringLiteral("81");
    EstadoPersonagem().talentos = {QStringList(ColTalento::Colunas), talento};
    AcoesUi::FrmAcoes->vizinhos.RefazForma();
    EXPECT_EQ(monta.pedidos, QStringList{QStringLiteral("Lobo")});
    // While the shape acts, the acting creature's lists are the shape's.
    Sessao().OrgPDJ = QStringLiteral("Forma");
    EXPECT_EQ(ListasTipo().resumoCriatura(), QStringLiteral("<CRIA>Lobo</CRIA>"));
    EXPECT_EQ(ListasBase().talentosCriatura(), QStringLiteral("81"));
    EXPECT_EQ(ListasTipo().criatura().tamanho, QStringLiteral("Médio"));
    // The shape keeps the character's ranks in skill 2 for the defence actions.
    QStringList acrobacia(ColPericia::PrimeiroNivel);
    acrobacia[ColPericia::Id] = QStringLiteral("2");
    acrobacia[ColPericia::Graduacoes] = QStringLiteral("6");
    EstadoPersonagem().pericias = {acrobacia};
    ASSERT_TRUE(AcoesUi::FrmAcoes->confirma.Pericia2Criatura);
    EXPECT_EQ(AcoesUi::FrmAcoes->confirma.Pericia2Criatura(), 6);
    EstadoPersonagem().pericias.clear();
    Sessao().OrgPDJ = QStringLiteral("Ficha");
    EXPECT_NE(ListasTipo().resumoCriatura(), QStringLiteral("<CRIA>Lobo</CRIA>"));
    EXPECT_NE(ListasBase().talentosCriatura(), QStringLiteral("81"));
    EstadoPersonagem().talentos.clear();

    ASSERT_TRUE(FrmRolagens);
    EXPECT_TRUE(VizinhosRolagem().formas.existe());
    FrmFormas->BtnRolaClick();
    EXPECT_TRUE(FrmRolagens->isVisible());
    EXPECT_EQ(Sessao().OrgPDJ, QStringLiteral("Forma"));
    QStringList tipos;
    ESPERA_QUE([&] {
            tipos.clear();
            for (int i = 0; i < FrmRolagens->CmbRola->count(); ++i)
                tipos << FrmRolagens->CmbRola->itemText(i);
            return tipos.join(',').contains(QStringLiteral("Garra"));
        }(), 5000);
    EXPECT_TRUE(tipos.join(',').contains(QStringLiteral("Mordida"))) << tipos.join(", ").toStdString();
    // The claws roll with the shape's own numbers.
    ASSERT_TRUE(ListasTipo().ataquesCriatura);
    EXPECT_EQ(ListasTipo().ataquesCriatura().value(1).value(7), QStringLiteral("7"));
    const int garra = FrmRolagens->CmbRola->findText(QStringLiteral("001_Garra"));
    ASSERT_GE(garra, 0) << tipos.join(", ").toStdString();
    ESPERA_QUE(FrmRolagens->PAguarde->isHidden(), 5000);
    FrmRolagens->CmbRola->setCurrentIndex(garra);
    ESPERA_QUE(FrmRolagens->Dados[Rolagem::Dado::D20].sd->text() == QStringLiteral("7"), 5000);
    EXPECT_EQ(FrmRolagens->Dados[Rolagem::Dado::D4].qd->text(), QStringLiteral("1"));
    EXPECT_EQ(FrmRolagens->Dados[Rolagem::Dado::D4].sd->text(), QStringLiteral("4"));
    FrmRolagens->hide();
    TFrmFormas::Montador() = nullptr;
    delete FrmFormas;
    EXPECT_FALSE(f.Existe(PaginaPer::Formas));
}

// A worn shape's hit points through the start-up's wiring: a confirmed blow through the
// damage form's hook, the turn start and the master's value through the sheet's dispatcher
// and the dice form's reply all reach the shapes page, never the "Não foi possível abrir" alert.
TEST_F(ProgramaLigadoTest, TheShapesHitPointsAreReachedThroughTheStartUpsWiring)
{
    TMontaFormaPrograma monta;
    TFrmFormas::Montador() = &monta;
    TLigacoesFormas &l = TFrmFormas::Ligacoes();
    const TLigacoesFormas antes = l;
    // No server here: the writes are counted.
    QStringList gravados;
    l.GravaPV = [&gravados](int pv) {
        gravados << QString::number(pv);
        return true;
    };
    l.GravaFicha = [] { return true; };
    Sessao().vID_PER = QStringLiteral("7");
    PersonagemRegras().nivel = 2;
    PersonagemRegras().modificadores = {0, 0, 1, 0, 0, 0};
    EstadoBeneficios().pv = TPontosVida{20, 20, 0, 0, 0, 0, 0};
    Uteis::CreateStores();
    Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Forma", "Ativa", "True");

    ASSERT_TRUE(Recepcao::VizinhosDano().decisao.formaPV);
    Recepcao::VizinhosDano().decisao.formaPV(6);
    ASSERT_TRUE(FrmFormas);
    // The box was never built: the character's 20 stand for it; the maximum 20 - 2 + 6.
    EXPECT_EQ(FrmFormas->EdtPV->text(), QStringLiteral("14/24"));
    EXPECT_EQ(gravados, QStringList{QStringLiteral("14")});
    ASSERT_TRUE(Envio::VizinhosEnvio().pvForma);
    EXPECT_EQ(Envio::VizinhosEnvio().pvForma(), QStringLiteral("14/24"));
    // The damage form's answer to the master carries the shape's box.
    ASSERT_TRUE(Recepcao::VizinhosDano().pvTexto);
    EXPECT_EQ(Recepcao::VizinhosDano().pvTexto(QStringLiteral("Forma")), QStringLiteral("14/24"));

    if (FrmFichas || FabricaPersonagem().Cria(PaginaPer::Ficha)) {
        const TVizinhosCanalJogador &v = FrmFichas->Canal().Vizinhos();
        ASSERT_TRUE(v.PVForma && v.SetaPVForma);
        v.PVForma(QStringLiteral("9/24"));
        EXPECT_EQ(FrmFormas->EdtPV->text(), QStringLiteral("9/24"));
        v.SetaPVForma();
        EXPECT_EQ(gravados.last(), QStringLiteral("9")) << "the turn start reads the master's value";
        delete FrmFichas;
        FrmFichas = nullptr;
    }
    l = antes;
    TFrmFormas::Montador() = nullptr;
    delete FrmFormas;
    Uteis::Store(Uteis::Doc::Ficha).limpa();
    EstadoBeneficios() = TEstadoBeneficios{};
    PersonagemRegras() = TPersonagemRegras{};
}

// A cast with the campaign's DC roll opens the landed test form; its outcome resumes the
// cast on the page with the rolled DC, which is then counted. The dice form reads the page.
TEST_F(ProgramaLigadoTest, TheSpellDCRollOnTheTestFormResumesTheCast)
{
    ASSERT_TRUE(FabricaPersonagem().Cria(PaginaPer::Magias));
    ASSERT_TRUE(FrmMagias);
    // Every question a cast asks resumes it on this page, whatever else the program made.
    for (int q : {95, 100, 105, 110, 115, 120, 125, 130})
        EXPECT_EQ(Respostas().Dono(q, 1), "FrmMagias") << q;
    EXPECT_EQ(Respostas().Dono(130, 3), "FrmMagias");
    Campanha().vCD = 1;
    Sessao().CallingFormName = QStringLiteral("FrmFichas");
    FrmMagias->MontaHSM(QStringLiteral("45"), QStringLiteral("8"), QStringLiteral("5"));
    ASSERT_TRUE(FrmMagias->LaySet->isVisibleTo(FrmMagias));
    EXPECT_EQ(Rolagem::FormMagias().conjuracao().nivelConjurador, 5);
    EXPECT_EQ(VizinhosRolagem().magias.nomeMagia(), FrmMagias->LbMagia->text());
    EXPECT_TRUE(Rolagem::GradesOrigem().magias().isEmpty());
    FrmMagias->BtnConJurar->click();
    EXPECT_EQ(EstadoRolagem().teste.TstTit, "CD da Magia");
    EXPECT_EQ(EstadoRolagem().teste.TstBonus, FrmMagias->Aberta().cd - 10);
    ASSERT_TRUE(FrmTeste);
    EXPECT_TRUE(FrmTeste->isVisible());
    // The test form's outcome for the DC roll.
    Recepcao::TSituacaoDesfecho s;
    s.callingFormName = Sessao().CallingFormName;
    Recepcao::ExecutaMagias(Recepcao::TResultadoTeste{QStringLiteral("CD da Magia"), 17, true, false}, s);
    EXPECT_EQ(FrmMagias->Aberta().cd, 17);
    EXPECT_FALSE(FrmMagias->LaySet->isVisibleTo(FrmMagias));
    EXPECT_EQ(TFrmFichas::Ligacoes().ContadoresMagias(), "1|0|0|0|0|0|0|0|0|0|");
    TFrmFichas::Ligacoes().ZeraContadoresMagias();
    EXPECT_EQ(TFrmFichas::Ligacoes().ContadoresMagias(), "0|0|0|0|0|0|0|0|0|0|");
    Campanha().vCD = 0;
    delete FrmMagias;
}

// The spellbook's question goes through the program's one dialog, waits behind what is on
// screen, and its "Sim" writes the ledger row of the spell it asked about.
TEST_F(ProgramaLigadoTest, TheSpellbookQuestionIsAnsweredThroughTheProgramsDialog)
{
    ASSERT_TRUE(FabricaPersonagem().Cria(PaginaPer::Magias));
    ASSERT_TRUE(Mensagem);
    EXPECT_EQ(Respostas().Dono(Magias::PerguntaCustoGrimorio, 1), "FrmMagias");
    EXPECT_EQ(Respostas().Dono(Magias::PerguntaCustoGrimorio, 3), "");
    TLigacoesMagias &l = TFrmMagias::Ligacoes();
    const auto gravaReal = l.GravaLinhaItem;
    QStringList itens;
    l.GravaLinhaItem = [&itens](TLinhaItem &li) {
        itens << li[ColItem::ITEM] + u'/' + li[ColItem::QTDE] + u'/' + li[ColItem::ID_PER];
        return 9;
    };
    Mensagem->Alerta(QStringLiteral("antes"));
    l.PerguntaTag(Magias::TextoPerguntaGrimorio(QStringLiteral("Sono"), 1), Magias::PerguntaCustoGrimorio, 1,
                  Magias::TagGrimorio({7, 3, 45, 1, QStringLiteral("Sono")}));
    Mensagem->Btn01Click();
    EXPECT_TRUE(Mensagem->TextoAtual().contains(QStringLiteral("o custo de 100 PO pela magia Sono?")));
    Mensagem->Btn01Click();
    EXPECT_EQ(itens, QStringList{QStringLiteral("Custo de Escrever Sono/1/7")});
    while (Mensagem->vExibindo)
        Mensagem->Btn01Click();
    l.GravaLinhaItem = gravaReal;
    delete FrmMagias;
}

// The printed spellbook fills one viewer, a page a tab; the master's link for the program
// opens a new viewer full screen on page 1, and a player's is not obeyed.
TEST_F(ProgramaLigadoTest, TheSpellbookAndTheMastersLinksReachThePageViewer)
{
    TLigacoesMagias &l = TFrmMagias::Ligacoes();
    ASSERT_TRUE(l.AbreWeb && l.AddPage);
    l.AbreWeb();
    for (int p = 1; p <= 3; ++p)
        l.AddPage(QStringLiteral("Página %1").arg(p), QStringLiteral("<p>grimório %1</p>").arg(p), p);
    TFrmWeb *grimorio = WebUi::Atual();
    ASSERT_TRUE(grimorio);
    EXPECT_TRUE(grimorio->isVisible());
    ASSERT_EQ(grimorio->TabWeb->count(), 3);
    EXPECT_EQ(grimorio->TabWeb->tabText(2), QStringLiteral("Página 3"));
    EXPECT_TRUE(grimorio->Pagina(3)->toPlainText().contains(QStringLiteral("grimório 3")));
    // A character's description joins the open viewer as its next tab, shown.
    ASSERT_TRUE(TFrmPersona::Ligacoes().MostraPagina);
    TFrmPersona::Ligacoes().MostraPagina(QStringLiteral("Aria"), QStringLiteral("<p>Quem é Aria</p>"), {});
    EXPECT_EQ(WebUi::Atual(), grimorio);
    ASSERT_EQ(grimorio->TabWeb->count(), 4);
    EXPECT_EQ(grimorio->TabWeb->currentWidget()->objectName(), QStringLiteral("TB_4"));
    EXPECT_EQ(grimorio->TabWeb->tabText(3), QStringLiteral("Aria"));
    EXPECT_TRUE(grimorio->PaginaAtiva()->toPlainText().contains(QStringLiteral("Quem é Aria")));

    TFrmFichas ficha;
    // No server here: the target's active actions are read from nowhere.
    ficha.Canal().Vizinhos().AtivosAlvo = nullptr;
    const QString comando = QStringLiteral("|ALL|LNK|http://127.0.0.1:1/mapa.png|APP|TIT|Mapa da Torre|");
    ficha.Canal().Despachar({comando, TRemetente{QStringLiteral("2"), false, true}});
    EXPECT_EQ(WebUi::Atual(), grimorio) << "a player's link was obeyed";
    ficha.Canal().Despachar({comando, TRemetente{QStringLiteral("1"), true, true}});
    TFrmWeb *link = WebUi::Atual();
    ASSERT_TRUE(link);
    EXPECT_NE(link, grimorio);
    EXPECT_TRUE(link->isFullScreen());
    EXPECT_EQ(link->TabWeb->tabText(0), QStringLiteral("Mapa da Torre"));
    EXPECT_EQ(link->Endereco(), QStringLiteral("http://127.0.0.1:1/mapa.png"));
    // The spellbook's viewer, still open, keeps its pages.
    EXPECT_EQ(grimorio->TabWeb->count(), 4);
    grimorio->BtnCloseClick();
    delete grimorio;
    WebUi::Destruir();
}

// The allies page through the program's own wiring: the sheet-form factory makes it, the
// actions form's ally turn end and rebuild reach it, the dice form opens from it on the
// ally, and the result sending and the confirmation read its ally.
TEST_F(ProgramaLigadoTest, TheAlliesPageIsReachedThroughTheStartUpsWiring)
{
    ASSERT_TRUE(FabricaPersonagem().Cria(PaginaPer::Aliados));
    ASSERT_TRUE(FrmAliados);
    EXPECT_EQ(FabricaPersonagem().Formulario(PaginaPer::Aliados), FrmAliados);
    TLigacoesAliados &l = TFrmAliados::Ligacoes();
    const auto turnoAntes = l.Turno;
    l.Turno = [] { return QStringLiteral("ALI_Com_18_7"); };
    int fins = 0;
    TServicosTurno &turno = TFrmFichas::Ligacoes().turno;
    const TServicosTurno servicosTurnoAntes = turno;
    // No server here: the turn's effect reads and expiry answer empty.
    turno.Ativos = [](const QString &) { return QList<QPair<QString, QString>>(); };
    turno.Finalizar = [](int, const QString &, bool) {};
    turno.LogTurn = [](const QString &, const QString &) {};
    turno.EnviaMestre = [&](const QString &texto) {
        if (texto.contains(QStringLiteral("<ALI>Com_18_7</ALI>")))
            ++fins;
    };
    EstadoAliado().chave = QStringLiteral("Com_18_7");
    EstadoAliado().listaTalentos = QStringLiteral("12,40");
    FrmAliados->EdtNome->setText(QStringLiteral("Rex"));
    FrmAliados->EdtPV->setText(QStringLiteral("12"));
    FrmAliados->fonteAliado = QStringLiteral("Companheiro Animal");

    ASSERT_TRUE(Shell::PonteAcoes().Acoes);
    Shell::PonteAcoes().Acoes();
    ASSERT_TRUE(AcoesUi::FrmAcoes);
    TVizinhosFrmAcoes &v = AcoesUi::FrmAcoes->vizinhos;
    EXPECT_TRUE(v.FimTurnoAliados());
    v.Finalizar(FrmAcoesRegras::TFimTurno::Aliado);
    EXPECT_EQ(fins, 1);
    v.MontaAliado();   // nothing loaded yet: no build, no message
    EXPECT_EQ(AcoesUi::FrmAcoes->confirma.NomeAliado(), "Rex");
    EXPECT_TRUE(v.Mostrar(QStringLiteral("FrmAliados")));
    EXPECT_TRUE(FrmAliados->isVisible());

    EXPECT_TRUE(VizinhosRolagem().aliados.existe());
    EXPECT_TRUE(VizinhosRolagem().aliados.fimTurno());
    EXPECT_EQ(Envio::VizinhosEnvio().talentosAliado(), "12,40");
    EXPECT_EQ(Envio::VizinhosEnvio().pvAliado(), "12");
    EXPECT_EQ(Envio::VizinhosEnvio().secaoAliado(), "Companheiro Animal");

    // The dice form from the page works on the ally.
    ASSERT_TRUE(FrmRolagens);
    FrmAliados->BtnRolaClick();
    EXPECT_EQ(Sessao().CallingFormName, "FrmAliados");
    EXPECT_EQ(Sessao().OrgPDJ, "Aliados");
    EXPECT_TRUE(FrmRolagens->isVisible());
    FrmRolagens->hide();

    // A confirmed blow through the damage form's hooks, and the master's order through the
    // sheet's dispatcher, set this ally's hit points.
    EstadoAliado().pvMaximo = 12;
    FrmAliados->EdtPV->setText(QStringLiteral("8/12"));
    ASSERT_TRUE(Recepcao::VizinhosDano().decisao.gravaAliado);
    EXPECT_TRUE(Recepcao::VizinhosDano().decisao.gravaAliado(QStringLiteral("5")));
    EXPECT_EQ(FrmAliados->EdtPV->text(), "5/12");
    EXPECT_EQ(Recepcao::VizinhosDano().decisao.pvAliado(), "5/12");
    if (FrmFichas || FabricaPersonagem().Cria(PaginaPer::Ficha)) {
        ASSERT_TRUE(FrmFichas->Canal().Vizinhos().PVAliado);
        FrmFichas->Canal().Vizinhos().PVAliado(QStringLiteral("Rex"), QStringLiteral("4"));
        EXPECT_EQ(FrmAliados->EdtPV->text(), "4/12");
        EXPECT_EQ(FrmFichas->Jogo().Vizinhos().ChaveAliado(), "Com_18_7");
        EXPECT_EQ(FrmFichas->Jogo().Vizinhos().PVAliado(), "4/12");
        // The master's order names the ally by its name: the favourite becomes current.
        ASSERT_TRUE(FrmFichas->Canal().Vizinhos().RecuperaAliado && FrmFichas->Canal().Vizinhos().NomeAliado);
        EXPECT_FALSE(FrmFichas->Canal().Vizinhos().RecuperaAliado(QStringLiteral("Ninguém")));
        Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), QStringLiteral("PetFavorito"), QStringLiteral("Companheiro"),
                        QStringLiteral("Companheiro Animal"));
        Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), QStringLiteral("Companheiro Animal"), QStringLiteral("Nome"),
                        QStringLiteral("Rex"));
        Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), QStringLiteral("Companheiro Animal"), QStringLiteral("vTPINI"),
                        QStringLiteral("Cmp_5_7"));
        EXPECT_TRUE(FrmFichas->Canal().Vizinhos().RecuperaAliado(QStringLiteral("Rex (ferido)")));
        EXPECT_EQ(EstadoAliado().chave, "Cmp_5_7");
        EXPECT_EQ(FrmAliados->tipoAliado, "Companheiro");
        EXPECT_EQ(FrmFichas->Canal().Vizinhos().NomeAliado(QStringLiteral("Cmp_5_7")), "Rex");
        Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("E"), QStringLiteral("PetFavorito"), QString());
        Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("E"), QStringLiteral("Companheiro Animal"), QString());
        EstadoAliado().chave = QStringLiteral("Com_18_7");
        delete FrmFichas;
        FrmFichas = nullptr;
    }
    EstadoCriatura() = TEstadoCriatura{};

    // The dice form and the actions read the ally's table, summary, feats and skill 2
    // while it acts, and the tracker's otherwise.
    EstadoAliado().ataques = {QStringList{"85", "Mordida", "1", "d6", "2", "20", "0", "3", "1", ""}};
    EstadoAliado().resumo = QStringLiteral("<NM>Rex</NM><BBA>2</BBA><TAM>Médio</TAM>");
    EstadoAliado().similaresMagia = true;
    (*FrmAliados->Pericias())[2][0] = QStringLiteral("2");
    (*FrmAliados->Pericias())[2][3] = QStringLiteral("5");
    Sessao().OrgPDJ = QStringLiteral("Aliados");
    EXPECT_EQ(VizinhosRolagem().aliados.ataques(), QStringList{"Mordida"});
    EXPECT_TRUE(VizinhosRolagem().aliados.similaresMagia());
    EXPECT_EQ(ListasTipo().resumoCriatura(), EstadoAliado().resumo);
    EXPECT_EQ(ListasTipo().ataquesCriatura().value(0).value(1), "Mordida");
    EXPECT_EQ(ListasTipo().criatura().bba, 2);
    EXPECT_EQ(ListasBase().talentosCriatura(), "12,40");
    EXPECT_EQ(AcoesUi::FrmAcoes->confirma.Pericia2Criatura(), 5);
    Sessao().OrgPDJ = QStringLiteral("Ficha");
    Sessao().CallingFormName = QStringLiteral("FrmFichas");
    EXPECT_EQ(ListasTipo().resumoCriatura(), "");
    EXPECT_EQ(AcoesUi::FrmAcoes->confirma.Pericia2Criatura(), 0);
    // The test form's outcomes recover a favourite through the same page.
    ASSERT_TRUE(Recepcao::VizinhosDesfechoJogador().recuperaAliado);
    EXPECT_FALSE(Recepcao::VizinhosDesfechoJogador().recuperaAliado(QStringLiteral("Ninguém")));

    l.Turno = turnoAntes;
    turno = servicosTurnoAntes;
    EstadoAliado() = TEstadoAliado{};
    delete AcoesUi::FrmAcoes;
    AcoesUi::FrmAcoes = nullptr;
    delete FrmAliados;
}

// The weapon base set-up reads the character's level in a class (a monk's unarmed damage);
// an ability test counts the ability's modifier alone.
TEST_F(ProgramaLigadoTest, TheRollSetUpReadsTheCharactersClassLevels)
{
    TPersonagemRegras &r = PersonagemRegras();
    const auto antes = r.niveisClasse;
    QStringList monge(ColResumoClasse::Colunas), guerreiro(ColResumoClasse::Colunas);
    monge[ColResumoClasse::ID] = QStringLiteral("90");
    monge[ColResumoClasse::NV] = QStringLiteral("7");
    guerreiro[ColResumoClasse::ID] = QStringLiteral("9");
    guerreiro[ColResumoClasse::NV] = QStringLiteral("2");
    r.niveisClasse = {antes.value(0), guerreiro, monge};
    TFontesBase fontes;
    EXPECT_EQ(fontes.NivelClasse(QStringLiteral("90")), 7);
    EXPECT_EQ(fontes.NivelClasse(QStringLiteral("9")), 2);
    EXPECT_EQ(fontes.NivelClasse(QStringLiteral("12")), 0);
    r.niveisClasse = antes;
}

// An effect on all tests ("<TT>") writes a "<HAB>" row for a player character: the roll
// set-up's ability tests add it, and only the open character's.
TEST_F(ProgramaLigadoTest, AnAllTestsBonusReachesTheCharactersAbilityTests)
{
    BancoMemoria banco;
    QFile schema(QStringLiteral(TAVRO_SOURCE_DIR "/data/schema.sql"));
    ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
    ASSERT_TRUE(banco.ExecDD(QString::fromUtf8(schema.readAll())));
    ASSERT_TRUE(banco.ExecDD(QStringLiteral("insert into bonus (ID, BONUS, ABREV, SURPRESA, TOQUE, ACUMULA) values "
                                            "(0,'Cumulativo','CUM','1','1','1'), (9,'Moral','MOR','1','1','0');"
                                            "insert into magias (ID, MAGIA) values (3, 'Oração');")));
    Uteis::LimpaCachesRegras();
    EstadoBeneficios() = TEstadoBeneficios();
    Sessao().vID_CMP = QStringLiteral("0");
    Sessao().vID_PER = QStringLiteral("7");
    EXPECT_EQ(TFontesTipo().Teste().bonusHabilidade, 0);
    Uteis::SetBEN(QStringLiteral("<HAB>"), QStringLiteral("1"), QStringLiteral("BC"), QStringLiteral("MOR"),
                  QStringLiteral("2"), QStringLiteral("P"), QStringLiteral("MAG_3"), QStringLiteral("PDJ_7"), 0);
    Uteis::SetBEN(QStringLiteral("<HAB>"), QStringLiteral("1"), QStringLiteral("BC"), QStringLiteral("MOR"),
                  QStringLiteral("5"), QStringLiteral("P"), QStringLiteral("MAG_3"), QStringLiteral("PDJ_8"), 0);
    EXPECT_EQ(TFontesTipo().Teste().bonusHabilidade, 2) << Uteis::ErrorBuffer().toStdString();
    Sessao().vID_PER = QStringLiteral("8");
    EXPECT_EQ(TFontesTipo().Teste().bonusHabilidade, 5);
    Uteis::LimpaCachesRegras();
    EstadoBeneficios() = TEstadoBeneficios();
}

}
