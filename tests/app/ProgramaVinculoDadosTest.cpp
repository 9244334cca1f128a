// Hooks of the dice form, the tracker and the board, each followed from the start-up's wiring
// into the landed form it reaches; a few run on a fake server link.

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
#include "Consulta.h"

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
#include "DesfechoDano.h"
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
#include "../combat/effects/RepositorioMemoria.h"
#include "RepositorioAtivos.h"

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

// The sheet's "Rolar" opens the dice form on the character's attacks: the unarmed one and
// every weapon of its attack list, each a kind with its base list.
TEST_F(ProgramaLigadoTest, TheDiceFormOffersTheCharactersWeapons)
{
    ASSERT_TRUE(FrmRolagens);
    Tabela &grade = GradeAtaques::Padrao().Grade();
    const Tabela antes = grade;
    const bool recarrega = GradeAtaques::Padrao().recarregaNaPassagem;
    GradeAtaques::Padrao().recarregaNaPassagem = false;
    QStringList linha(20);
    grade = {linha};
    for (const char *arma : {"Ataque Desarmado", "Espada Longa", "Arco Curto"}) {
        linha[1] = QString::fromUtf8(arma);
        grade << linha;
    }
    Sessao().vPDJ = true;
    TFrmFichas::Ligacoes().Rolagens(QStringLiteral("Ataque"));
    EXPECT_TRUE(FrmRolagens->isVisible());
    QStringList tipos;
    ESPERA_QUE([&] {
            tipos.clear();
            for (int i = 0; i < FrmRolagens->CmbRola->count(); ++i)
                tipos << FrmRolagens->CmbRola->itemText(i);
            return tipos.contains(QStringLiteral("003_Arco Curto"));
        }(), 5000);
    EXPECT_TRUE(tipos.contains(QStringLiteral("001_Ataque Desarmado"))) << tipos.join(", ").toStdString();
    EXPECT_TRUE(tipos.contains(QStringLiteral("002_Espada Longa"))) << tipos.join(", ").toStdString();
    FrmRolagens->hide();
    grade = antes;
    GradeAtaques::Padrao().recarregaNaPassagem = recarrega;
}

// The dice form's roll steps on the tracker: the acting row keys the roll, the summary
// panel opens out, and the marked targets' last test answers go before the new roll.
TEST_F(ProgramaLigadoTest, TheDiceFormsRollStepsReachTheTracker)
{
    FrmINI = new TFrmINI;  // as the campaign form's tracker button makes it
    TGradeIniciativa &g = FrmINI->grade;
    const auto linha = [&](const char *nome, const char *visto, const char *tp, const char *teste) {
        QStringList c(44);
        c[ColunaGrade::Nome] = QString::fromUtf8(nome);
        c[ColunaGrade::Desconhecido] = QString::fromUtf8(visto);
        c[ColunaGrade::TP] = QString::fromUtf8(tp);
        c[ColunaGrade::TST] = QString::fromUtf8(teste);
        return g.Acrescenta(c);
    };
    const int orc = linha("Orc", "Orc", "CRI", "14");
    const int lia = linha("Lia", "Lia", "PDJ", "17");
    const int sombra = linha("Sombra", "Vulto", "CRI", "9");
    TPassosRolar &p = PassosRolar();
    EXPECT_EQ(p.linhaAtuante(), 0) << "no turn is running";
    g.SetCell(ColunaGrade::Ind, lia, QStringLiteral("»"));
    EXPECT_EQ(p.linhaAtuante(), lia);

    // The players see the shadow as "Vulto": the target grid names it so.
    p.limpaTendencias({QStringLiteral("Lia"), QStringLiteral("Vulto")});
    EXPECT_EQ(g.Cell(ColunaGrade::TST, orc), "14");
    EXPECT_EQ(g.Cell(ColunaGrade::TST, lia), "");
    EXPECT_EQ(g.Cell(ColunaGrade::TST, sombra), "");

    p.alturaResumo(250);
    EXPECT_EQ(FrmINI->LayResumo->maximumHeight(), 250);
    EXPECT_EQ(FrmINI->LayResumo->minimumHeight(), 250);
}

// The board's window arrangements reach the tracker through the start-up's hooks: beside
// it the tracker is 500 wide with its compact bar, alone again it takes its display with
// its expanded bar.
// The dice form's unmarking after a roll reaches the board: the token "Selecionar" painted
// lime takes its colour back and the preselected list empties.
TEST_F(ProgramaLigadoTest, TheDiceFormsUnmarkingReachesTheBoardsSelectedTokens)
{
    TFrmVTT *f = TabuleiroUi::Formulario();
    ASSERT_TRUE(f);
    TNovoToken n;
    n.Nome = QStringLiteral("Orc");
    n.TPINI = QStringLiteral("CRI_40_1");
    n.ALI = QStringLiteral("CRI");
    n.ESPACO = QStringLiteral("1,5");
    const int t = f->CriaToken(n);
    EstadoQuadro().tokens.SetCampo(t, ColToken::GRID, QStringLiteral("4"));
    // Seen by the master the token shows its life bar, which keeps the colour.
    Sessao().vMestre = true;
    TokensVisuais::Atualiza(*f, t);
    TItemToken *item = TokensVisuais::Item(*f, t);
    ASSERT_TRUE(item);
    const QColor antes = item->Visual().corBorda;
    MenuTokenVTT::BtnSelectClick(*f, t);
    EXPECT_EQ(item->Visual().corBorda, MenuTokenVTT::kCorSelecao);
    EXPECT_TRUE(EstadoRolagem().alvosPreSelecionados.contains(QStringLiteral("4")));
    f->show();
    ASSERT_TRUE(VizinhosRolagem().mesa.existe && VizinhosRolagem().mesa.existe());
    ASSERT_TRUE(VizinhosRolagem().mesa.Desmarcar);
    VizinhosRolagem().mesa.Desmarcar();
    EXPECT_EQ(item->Visual().corBorda, antes);
    EXPECT_TRUE(EstadoRolagem().alvosPreSelecionados.isEmpty());
    EstadoQuadro() = TEstadoQuadro{};
    TabuleiroUi::Destruir();
    EXPECT_FALSE(VizinhosRolagem().mesa.existe());
}

// A trap met on the master's board walks its questions through the dice form's hooks of
// the real start-up: the values it reads come from the event, the answers move the flow
// on, and its end hands the token back through the players panel in control mode.
TEST_F(ProgramaLigadoTest, TheDiceFormsTabletopHooksReachTheBoardsTrapFlow)
{
    TFrmVTT *f = TabuleiroUi::Formulario();
    ASSERT_TRUE(f);
    f->resize(1366, 768);
    f->show();
    TNovoToken n;
    n.Nome = QStringLiteral("Lia");
    n.TPINI = QStringLiteral("PDJ_17");
    n.ALI = QStringLiteral("PDJ");
    n.ESPACO = QStringLiteral("1,5");
    const int t = f->CriaToken(n);
    TGradeCamada &g = EstadoQuadro().GridEventos;
    const int e = g.Adiciona();
    g.SetCelula(e, ColEvento::Estado, QStringLiteral("Ativo"));
    g.SetCelula(e, ColEvento::Tipo, QStringLiteral("1"));
    g.SetCelula(e, ColEvento::Dados1, QStringLiteral("15;20;2;D6;0;REF;14;Reduz;"));
    TVizinhosRolagem &v = VizinhosRolagem();
    ASSERT_TRUE(v.mesa.valor && v.mesa.Armadilha);
    EventosVTT::Fluxo().Inicia(e, t, 1);
    v.mesa.Armadilha(e, t);
    auto *pergunta = f->PPergunta->findChild<QLabel *>(QStringLiteral("LbPergunta"));
    ASSERT_TRUE(pergunta);
    EXPECT_TRUE(f->PPergunta->isVisible());
    EXPECT_TRUE(pergunta->text().contains(QStringLiteral("teste de procurar")));
    EXPECT_EQ(v.mesa.valor(QStringLiteral("EdtCD01")), QStringLiteral("15"));
    EXPECT_EQ(v.mesa.valor(QStringLiteral("CmbTst")), QStringLiteral("REF"));
    auto *nao = f->PPergunta->findChild<QPushButton *>(QStringLiteral("BtnNao"));
    ASSERT_TRUE(nao);
    nao->click();
    EXPECT_EQ(v.estadoMesa, 3);
    nao->click();
    EXPECT_EQ(pergunta->text(), QStringLiteral("A Armadilha Continua ativa e pode causar dano?"));
    nao->click();
    EXPECT_EQ(v.estadoMesa, 0);
    EXPECT_FALSE(f->PPergunta->isVisible());
    EXPECT_TRUE(f->PPlays->isVisible());
    EXPECT_EQ(f->BtnPlays->property("Tag").toInt(), 1);
    EXPECT_EQ(f->TokenSelecionado, t);
    // The dice form's resume after the end starts nothing again.
    v.mesa.Armadilha(-2, -2);
    EXPECT_FALSE(f->PPergunta->isVisible());
    EstadoQuadro() = TEstadoQuadro{};
    TabuleiroUi::Destruir();
}

// The picker's choices reach the board's panels through the start-up's hooks: the group
// panel's marked keys, the new free token's picture field.
TEST_F(ProgramaLigadoTest, ThePickersChoicesReachTheBoardsPanels)
{
    TFrmVTT *f = TabuleiroUi::Formulario();
    ASSERT_TRUE(f);
    TNovoToken n;
    n.Nome = QStringLiteral("Orc");
    n.TPINI = QStringLiteral("CRI_40_1");
    n.ALI = QStringLiteral("CRI");
    f->CriaToken(n);
    PaineisTokensVTT::BtnGrupoClick(*f);
    PaineisTokensVTT::RBGrpChange(*f, 2);
    ASSERT_TRUE(BuscaTokensUi::Vizinhos().GrupoMarcados);
    EXPECT_EQ(BuscaTokensUi::Vizinhos().GrupoMarcados(), QStringList{QStringLiteral("CRI_40_1")});
    ASSERT_TRUE(BuscaTokensUi::Vizinhos().NovoToken);
    BuscaTokensUi::Vizinhos().NovoToken(QStringLiteral("https://exemplo.org/barril.png"));
    EXPECT_EQ(f->PToken->findChild<QLineEdit *>(QStringLiteral("EdtImgTk"))->text(), QStringLiteral("https://exemplo.org/barril.png"));
    EstadoQuadro() = TEstadoQuadro{};
    TabuleiroUi::Destruir();
    EXPECT_TRUE(BuscaTokensUi::Vizinhos().GrupoMarcados().isEmpty());
}

TEST_F(ProgramaLigadoTest, TheBoardsWindowArrangementsMoveTheTrackerAndItsBar)
{
    FrmINI = new TFrmINI;
    const TFontesVTT &v = TabuleiroUi::Fontes();
    ASSERT_TRUE(v.JanelaAbridor && v.BarraAbridor);
    EXPECT_EQ(v.JanelaAbridor(Zoom::TAbridor::INI), FrmINI);
    EXPECT_EQ(v.JanelaAbridor(Zoom::TAbridor::Aliados), nullptr);
    EXPECT_EQ(v.JanelaAbridor(Zoom::TAbridor::Formas), nullptr);
    Aparencia::DefinirAreaUtil(QRect(0, 0, 1366, 768));
    ZoomVTT::DefinirTelas({QRect(0, 0, 1366, 768)});
    Sessao().CallingFormName = QStringLiteral("FrmINI");
    FrmINI->move(0, 0);
    TFrmVTT *f = TabuleiroUi::Formulario();
    f->move(0, 0);
    ZoomVTT::BtnResizeClick(*f);
    EXPECT_TRUE(FrmINI->BtnRedz->isHidden());
    EXPECT_LE(FrmINI->frameGeometry().width(), 500);
    EXPECT_GT(f->x(), 400);
    ZoomVTT::BtnResizeClick(*f);
    EXPECT_FALSE(FrmINI->BtnRedz->isHidden());
    EXPECT_EQ(f->x(), 0);
    ZoomVTT::DefinirTelas({});
    Aparencia::DefinirAreaUtil(QRect());
    TabuleiroUi::Destruir();
}

// The board's bar runs the tracker's own buttons through the start-up: the roll button of
// a board the tracker opened, even when a sheet is named too, and its turn button.
TEST_F(ProgramaLigadoTest, TheBoardsBarRunsTheTrackersOwnButtons)
{
    FrmINI = new TFrmINI;
    QStringList modos;
    VizinhosCombate().Rolagens = [&](const QString &modo) { modos << modo; };
    int turnos = 0;
    VizinhosCombate().BtnINIClick = [&] { ++turnos; };
    TFrmVTT *f = TabuleiroUi::Formulario();
    // As the loader's last stage leaves the bar.
    f->PBotoes->setEnabled(true);
    f->BarraRolagem->setEnabled(true);
    Sessao().CallingFormName = QStringLiteral("FrmFichas,FrmINI");
    Sessao().FormReady = true;
    qobject_cast<QToolButton *>(f->ItemBarra(QStringLiteral("BtnTop04")))->click();
    EXPECT_EQ(modos.size(), 1);
    EXPECT_EQ(Sessao().CallingFormName, QStringLiteral("FrmINI"));
    Sessao().vVTTAberto = true;
    FrmINI->LbTop10->setText(QStringLiteral("Iniciar Combate"));
    qobject_cast<QToolButton *>(f->ItemBarra(QStringLiteral("BtnTop06")))->click();
    EXPECT_EQ(turnos, 1);
    EXPECT_EQ(f->LbTop06->text(), QStringLiteral("Iniciar Combate"));
    // No ally page: nobody acts for the player.
    ASSERT_TRUE(BotoesVTT::Vizinhos().DonoAgindo);
    EXPECT_EQ(BotoesVTT::Vizinhos().DonoAgindo(), QString());
    TabuleiroUi::Destruir();
}

// The turn engine's board hooks reach the real board through the start-up: the actor's
// token blinks under the round's caption, and closing the combat closes the board.
TEST_F(ProgramaLigadoTest, TheTurnEngineAlertsAndClosesTheRealBoard)
{
    FrmINI = new TFrmINI;
    TVizinhosTurno &v = FrmINI->turnos.vizinhos;
    ASSERT_TRUE(v.AvisaVTT && v.FechaVTT);
    QStringList chamadas;
    Uteis::SetServerCallFake([&](const QString &m, const QJsonArray &) {
        chamadas << m;
        return QJsonValue(true);
    });
    TSessao &s = Sessao();
    s.vMestre = true;
    s.FormReady = true;
    s.CallingFormName = QStringLiteral("FrmINI");
    TFrmVTT *f = TabuleiroUi::Formulario();
    f->show();
    f->TShow->stop();
    s.FormReady = true;
    s.vVTTAberto = true;
    // No server here: the token's row is stored nowhere.
    EstadoQuadro().tokens = TTokensVTT([](qint64, const QString &, const QStringList &) { return qint64(1); });
    TNovoToken n;
    n.Nome = QStringLiteral("Orc");
    n.TPINI = QStringLiteral("CRI_40_1");
    n.ALI = QStringLiteral("CRI");
    n.GRD = QStringLiteral("INI_3");
    n.ESPACO = QStringLiteral("1,5");
    n.Ver = QStringLiteral("S");
    const int t = f->CriaToken(n);
    ASSERT_TRUE(TokensVisuais::Item(*f, t));
    v.AvisaVTT(QStringLiteral("INI_3"), QStringLiteral("CRI_40_1"), false, QStringLiteral("Tavro (2º Turno) de Orc"));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Tavro (2º Turno) de Orc"));
    EXPECT_EQ(TokensVisuais::Item(*f, t)->Visual().corBorda.rgba(), 0xFFFFFFFFu);
    EXPECT_TRUE(f->TBorda->isActive());
    v.FechaVTT();
    EXPECT_TRUE(chamadas.contains(QStringLiteral("FecharVTT")));
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(s.vVTTAberto);
    EXPECT_EQ(EstadoQuadro().tokens.Tamanho(), 0);
    Uteis::SetServerCallFake({});
    TabuleiroUi::Destruir();
    EstadoQuadro() = TEstadoQuadro{};
}

// The turn's end reads the movement the board counted: the tracker's line of the turn
// that ends and the sheet's turn end, both through the start-up's hooks to the real board.
TEST_F(ProgramaLigadoTest, TheTurnsEndReadsTheBoardsMovement)
{
    FrmINI = new TFrmINI;
    ASSERT_TRUE(FrmINI->turnos.vizinhos.MovimentoVTT);
    ASSERT_TRUE(TFrmFichas::Ligacoes().turno.Movimento);
    EXPECT_EQ(FrmINI->turnos.vizinhos.MovimentoVTT(), QString());
    EXPECT_FALSE(TFrmFichas::Ligacoes().turno.Movimento().has_value());
    TFrmVTT *f = TabuleiroUi::Formulario();
    f->show();
    f->TShow->stop();
    EstadoQuadro().vVTTAtivo = true;
    f->EdtMov->setText(QStringLiteral("Mov.(x2)   10,50 m"));
    f->findChild<QLabel *>(QStringLiteral("BoxX"))->setText(QStringLiteral("X 7"));
    f->findChild<QLabel *>(QStringLiteral("BoxY"))->setText(QStringLiteral("Y 3"));
    EXPECT_EQ(FrmINI->turnos.vizinhos.MovimentoVTT().toStdString(), "Mov.(x2)   10,50 m");
    EXPECT_EQ(TFrmFichas::Ligacoes().turno.Movimento().value_or(QString()).toStdString(), "Mov.(x2)   10,50 m X 7 Y 3");
    EstadoQuadro().vVTTAtivo = false;
    TabuleiroUi::Destruir();
}

// Feat 635's extra critical dice: one use per choice of the rolled weapon on the feat table
// of a player's character; once for the master's creature.
TEST_F(ProgramaLigadoTest, Feat635CountsTheUsesChosenForTheRolledWeapon)
{
    TEstadoPersonagem &e = EstadoPersonagem();
    const auto talento = [](const char *id, const char *tipo) {
        QStringList l(ColTalento::Colunas);
        l[ColTalento::Id] = QString::fromUtf8(id);
        l[ColTalento::Tipo] = QString::fromUtf8(tipo);
        return l;
    };
    e.talentos = {QStringList(ColTalento::Colunas), talento("635", "Espada Longa"), talento("635", "espada longa"),
                  talento("635", "Arco Curto"), talento("42", "Espada Longa")};
    e.PerAllTal = QStringLiteral("42,635");
    const struct {
        const char *org, *chamador;
        bool mestre;
        const char *tipo;
        int usos;
    } casos[] = {
        {"Ficha", "FrmFichas", false, "002_Espada Longa", 2},
        {"Ficha", "FrmFichas", false, "003_Arco Curto", 1},
        {"Ficha", "FrmFichas", false, "001_Ataque Desarmado", 0},
        {"Forma", "FrmFormas", false, "Espada Longa", 2},
        {"", "FrmINI", true, "000_Garra", 1},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tipo);
        Sessao().OrgPDJ = QString::fromUtf8(c.org);
        Sessao().CallingFormName = QString::fromUtf8(c.chamador);
        Sessao().vMestre = c.mestre;
        EXPECT_EQ(PassosRolar().usos635(QString::fromUtf8(c.tipo)), c.usos);
    }
    e = TEstadoPersonagem{};
}

// The special-attack list of the dice form offers the character's own special attacks, by
// their place in the list the kind set-up reads, and its spell-like abilities; the other
// rolls offer the action the actions form chose.
TEST_F(ProgramaLigadoTest, TheDiceFormListsTheCharactersSpecialAttacksAndTheChosenAction)
{
    ASSERT_TRUE(FrmRolagens);
    TEstadoPersonagem &e = EstadoPersonagem();
    const auto qualidade = [](const char *aq, const char *nome) {
        QStringList l(ColQualidade::Colunas);
        l[ColQualidade::AQ] = QString::fromUtf8(aq);
        l[ColQualidade::Nome] = QString::fromUtf8(nome);
        return l;
    };
    e.qualidadesEspeciais = {qualidade("Q", "Visão no Escuro"), qualidade("A", "Sopro de Fogo"),
                             qualidade("A", "Olhar Petrificante")};
    QStringList magica(ColHabMagica::Colunas);
    magica[ColHabMagica::IdMagia] = QStringLiteral("12");
    e.habilidadesMagicas = {magica};
    const auto tipos = [] {
        QStringList t;
        for (int i = 0; i < FrmRolagens->CmbRola->count(); ++i)
            t << FrmRolagens->CmbRola->itemText(i);
        return t;
    };
    Sessao().OrgPDJ = QStringLiteral("Ficha");
    Sessao().CallingFormName = QStringLiteral("FrmFichas");
    EstadoRolagem().rAcao = 1;
    FrmRolagens->Acao();
    QStringList t = tipos();
    EXPECT_TRUE(t.contains("AE_1 Sopro de Fogo")) << t.join(", ").toStdString();
    EXPECT_TRUE(t.contains("AE_2 Olhar Petrificante")) << t.join(", ").toStdString();
    EXPECT_FALSE(t.contains(QString::fromUtf8("AE_0 Visão no Escuro"))) << "a quality is no attack";
    EXPECT_TRUE(t.contains(QString::fromUtf8("AE_Habilidades Similares à Magia"))) << t.join(", ").toStdString();
    e.habilidadesMagicas.clear();
    FrmRolagens->Acao();
    EXPECT_FALSE(tipos().contains(QString::fromUtf8("AE_Habilidades Similares à Magia")));

    ServicoAcoes().selecionada.ACAO = QStringLiteral("Golpe Atordoante");
    Sessao().CallingFormName = QStringLiteral("FrmAcoes,FrmFichas");
    EstadoRolagem().rAcao = 5;
    FrmRolagens->Acao();
    t = tipos();
    EXPECT_TRUE(t.contains("Golpe Atordoante")) << t.join(", ").toStdString();
    ServicoAcoes().ataqueSurpresa = true;
    EXPECT_TRUE(VizinhosRolagem().acoes.surpresa());
    ServicoAcoes().ataqueSurpresa = false;
    EXPECT_FALSE(VizinhosRolagem().acoes.surpresa());
    ServicoAcoes().selecionada = {};
    e = TEstadoPersonagem{};
}

// The tracker's acting creature reaches the dice form through the bestiary's wiring: its
// special attacks are offered (the Fortitude save in the dice form's code), its feats, size
// and scores are read; an ally rolling reads none of the tracker's.
TEST_F(ProgramaLigadoTest, TheDiceFormReadsTheTrackerCreaturesSpecialsAndFeats)
{
    ASSERT_TRUE(FrmRolagens);
    const auto qualidade = [](const char *aq, const char *nome, const char *teste) {
        QStringList l(ColQualidade::Colunas);
        l[ColQualidade::AQ] = QString::fromUtf8(aq);
        l[ColQualidade::Nome] = QString::fromUtf8(nome);
        l[ColQualidade::Resistencia] = QString::fromUtf8(teste);
        return l;
    };
    // What the tracker's selection of an ogre leaves.
    Selecionado::Reinicia();
    EstadoPersonagem().qualidadesEspeciais = {qualidade("Q", "Visão no Escuro", ""), qualidade("A", "Esmagar", "FOR")};
    CombatenteAtual().talentos = QStringLiteral("81,207");
    CombatenteAtual().tamanho = QStringLiteral("Grande");
    CombatenteAtual().atributos = {21, 8, 15, 6, 10, 7};
    CombatenteAtual().bba = 3;
    Sessao().OrgPDJ.clear();
    Sessao().CallingFormName = QStringLiteral("FrmINI");
    EstadoRolagem().rAcao = 1;
    FrmRolagens->Acao();
    QStringList tipos;
    for (int i = 0; i < FrmRolagens->CmbRola->count(); ++i)
        tipos << FrmRolagens->CmbRola->itemText(i);
    EXPECT_TRUE(tipos.contains("AE_1 Esmagar")) << tipos.join(", ").toStdString();

    ASSERT_TRUE(ListasTipo().especiaisCriatura && ListasBase().talentosCriatura && ListasTipo().criatura &&
                ListasTipo().periciasCriatura);
    EXPECT_EQ(ListasTipo().especiaisCriatura().value(1).value(ColQualidade::Resistencia), "FORT");
    EXPECT_EQ(ListasBase().talentosCriatura(), "81,207");
    EXPECT_EQ(ListasTipo().criatura().tamanho, QString::fromUtf8("Grande"));
    EXPECT_EQ(ListasTipo().criatura().atributos[0], 21);
    EXPECT_EQ(ListasTipo().criatura().bba, 3);

    Sessao().OrgPDJ = QStringLiteral("Aliados");
    EXPECT_TRUE(ListasTipo().especiaisCriatura().isEmpty());
    EXPECT_EQ(ListasBase().talentosCriatura(), "");
    EXPECT_TRUE(ListasTipo().periciasCriatura().isEmpty());
    Selecionado::Reinicia();
    CombatenteAtual() = TCombatenteAtual{};
}

// A creature on the tracker carries the attack entries the bestiary built: the dice form
// offers each attack, and the bestiary's wiring answers the creature's summary and its
// attacks with their totals from the tracker's cells.
TEST_F(ProgramaLigadoTest, TheDiceFormListsATrackerCreaturesAttacks)
{
    ASSERT_TRUE(FrmRolagens);
    BancoMemoria banco;
    QFile schema(QStringLiteral(TAVRO_SOURCE_DIR "/data/schema.sql"));
    ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
    ASSERT_TRUE(banco.ExecDD(QString::fromUtf8(schema.readAll())));
    ASSERT_TRUE(banco.ExecDD(QString::fromUtf8(
        "insert into item (ID, ITEM, QTDD, DANO, DECISIVO, MARGEM, BASE, CATEGORIA, TAMANHO) values "
        "(727, 'Ataque Desarmado', 1, 'd3', 2, '20', 'CC', 'Leve', 'Médio'), "
        "(85, 'Clava Grande', 1, 'd10', 2, '20', 'CC', 'Duas Mãos', 'Médio'), "
        "(57, 'Azagaia', 1, 'd6', 2, '20', 'AA', 'Leve', 'Médio');"
        "insert into dano (ID, \"Médio\", \"Grande\") values (1, '1d3', '1d4'), (2, '1d6', '1d8'), (3, '1d10', '2d8');")));
    Uteis::LimpaCachesRegras();
    FrmINI = new TFrmINI;
    QStringList celulas(44);
    celulas[1] = QStringLiteral("Ogro");
    celulas[6] = QStringLiteral("CRI");
    celulas[9] = QStringLiteral("29");
    celulas[10] = QStringLiteral("16 T:8 S:16");
    celulas[11] = QStringLiteral("-1");
    celulas[13] = QStringLiteral("<AR0>|727||BA|F|-1|0|1.00|||</AR0>|<AR1>|85||BA|F|-1|0|1.50||1|</AR1>|"
                                 "<AR2>|57||BA|D|-1|0|1.00||1|</AR2>|");
    celulas[14] = QStringLiteral("]28:5]");
    celulas[23] = QStringLiteral("449");
    celulas[34] = QStringLiteral("4");
    celulas[35] = QStringLiteral("1");
    celulas[36] = QStringLiteral("1");
    FrmINI->grade.SetSelecionada(FrmINI->grade.Acrescenta(celulas));
    Selecionado::Reinicia();
    CombatenteAtual().tamanho = QStringLiteral("Grande");
    CombatenteAtual().atributos = {21, 8, 15, 6, 10, 7};
    CombatenteAtual().bba = 3;
    Sessao().OrgPDJ.clear();
    Sessao().CallingFormName = QStringLiteral("FrmINI");
    EstadoRolagem().rAcao = 0;
    FrmRolagens->Acao();
    QStringList tipos;
    for (int i = 0; i < FrmRolagens->CmbRola->count(); ++i)
        tipos << FrmRolagens->CmbRola->itemText(i);
    for (const char *t : {"000_Ataque Desarmado", "001_Clava Grande", "002_Azagaia"})
        EXPECT_TRUE(tipos.contains(QString::fromUtf8(t))) << t << ": " << tipos.join(", ").toStdString();

    ASSERT_TRUE(ListasTipo().ataquesCriatura && ListasTipo().resumoCriatura);
    EXPECT_EQ(ListasTipo().ataquesCriatura().value(1).join('|'), QString::fromUtf8("85|Clava Grande|2|d8|2|20|0|7|7|"));
    EXPECT_EQ(ListasTipo().ataquesCriatura().value(2).join('|'), QString::fromUtf8("57|Azagaia|1|d8|2|20|0|1|5|"));
    const QString resumo = ListasTipo().resumoCriatura();
    EXPECT_TRUE(resumo.contains("<FRT>4</FRT>")) << resumo.toStdString();
    EXPECT_TRUE(resumo.contains("<ATQ><AR0>|727||BA|")) << resumo.toStdString();
    EXPECT_TRUE(resumo.contains("<PRC>]28:5]</PRC>")) << resumo.toStdString();

    // An ally rolling reads none of the tracker creature's.
    Sessao().OrgPDJ = QStringLiteral("Aliados");
    EXPECT_TRUE(ListasTipo().ataquesCriatura().isEmpty());
    EXPECT_EQ(ListasTipo().resumoCriatura(), "");
    FrmRolagens->hide();
    Selecionado::Reinicia();
    CombatenteAtual() = TCombatenteAtual{};
    Uteis::LimpaCachesRegras();
}

// Action 114 asks for initiative: the actions form steps aside and the dice form opens on
// the initiative roll, for the player's character or, for the master, from the tracker.
TEST_F(ProgramaLigadoTest, AnActionAskingForInitiativeOpensTheInitiativeRoll)
{
    ASSERT_TRUE(FrmRolagens);
    ASSERT_TRUE(Shell::PonteAcoes().Acoes);
    auto *acoes = static_cast<TFrmAcoes *>(Shell::PonteAcoes().Acoes());
    ASSERT_TRUE(acoes);
    acoes->show();
    acoes->TShow->stop();  // its listing needs the rules database, not this test
    TVizinhosAcoes &va = ServicoAcoes().vizinhos;
    va.EscondeAcoes();
    EXPECT_FALSE(acoes->isVisible());

    // The second time the dice form is still open on another roll.
    FrmRolagens->hide();
    for (const bool mestre : {false, true}) {
        SCOPED_TRACE(mestre);
        {
            const QSignalBlocker semEventos(FrmRolagens->CmbRola);
            FrmRolagens->CmbRola->clear();
        }
        TSessao &s = Sessao();
        s.vMestre = mestre;
        s.vPDJ = !mestre;
        s.CallingFormName = QStringLiteral("FrmFichas");
        s.OrgPDJ.clear();
        EstadoRolagem().rAuto = QStringLiteral("Ataque");
        va.RolaIniciativa();
        EXPECT_TRUE(FrmRolagens->isVisible());
        EXPECT_EQ(s.vAguardando, "Iniciativa");
        EXPECT_EQ(s.CallingFormName, mestre ? "FrmINI" : "FrmFichas");
        if (!mestre) {
            EXPECT_EQ(s.OrgPDJ, "Ficha");
        }
        ESPERA_IGUAL(FrmRolagens->CmbRola->currentText(), QStringLiteral("Iniciativa"), 5000);
    }
    FrmRolagens->hide();
}

// The program's own module and calls against a loopback stand-in for the server.
struct ProgramaServidorFalso {
    FakeServer srv;
    QTemporaryDir pasta;
    QString pastaBanco = TFrmModulo::PastaBanco();
    QVector<QStringList> alvos = vAlvos();
    ProgramaServidorFalso()
    {
        TFrmModulo::PastaBanco() = pasta.path();
        TSessao &s = Sessao();
        s.vServidor = srv.endereco();
        s.vToken = QStringLiteral("tok");
        s.vID_CMP = QStringLiteral("3");
        Uteis::RecriaModulo();
    }
    ~ProgramaServidorFalso()
    {
        vAlvos() = alvos;
        TFrmModulo::PastaBanco() = pastaBanco;
        Uteis::RecriaModulo();
    }
    // The live-channel sends, "TP DEST ID_GRP ID_DEST COMMAND".
    QStringList canal() const
    {
        QStringList l;
        for (const Pedido &p : srv.pedidos)
            if (p.nomeMetodo() == "CallBack") {
                const QJsonArray a = p.parametros();
                l << QStringList{a[0].toString(), a[1].toString(), a[2].toString(), a[3].toString(), a[4].toString()}
                         .join(' ');
            }
        return l;
    }
};

QStringList ProgramaAlvo(const char *nome, const char *tipo, const char *id)
{
    QStringList l(ColAlvo::Colunas);
    l[ColAlvo::NOME] = QString::fromUtf8(nome);
    l[ColAlvo::TIPO] = QString::fromUtf8(tipo);
    l[ColAlvo::ID_PER] = QString::fromUtf8(id);
    return l;
}

// A cast goes out through the page's delivery: a fear spell with no dice reaches each
// marked target as one spell effect record (the closing row sends nothing), a damage spell
// opens the dice form filled for its roll. Only the server link is fake.
TEST_F(ProgramaLigadoTest, ACastIsDeliveredToItsMarkedTargetsOrToTheDiceForm)
{
    ASSERT_TRUE(FabricaPersonagem().Cria(PaginaPer::Magias));
    ASSERT_TRUE(FrmMagias);
    ASSERT_TRUE(FrmRolagens);
    ProgramaServidorFalso servidor;
    QTemporaryDir dir;
    const QString copia = CopiaBancoRegras(dir);
    ASSERT_FALSE(copia.isEmpty());
    BancoMemoria banco(copia);
    Uteis::LimpaCachesRegras();
    TSessao &s = Sessao();
    s.vID_PER = QStringLiteral("7");
    s.CallingFormName = QStringLiteral("FrmFichas");
    EstadoPersonagem().PerNome = QStringLiteral("Lia </ALV><RET>MST</RET>");
    struct Devolve {
        ~Devolve() { EstadoPersonagem() = TEstadoPersonagem{}; }
    } devolve;
    // The page's target grid as the target list fills it (the list itself is the server's).
    const auto grade = [](const QList<QStringList> &linhas) {
        QTableWidget *g = FrmMagias->GridPlays;
        g->setRowCount(int(linhas.size()));
        for (int r = 0; r < linhas.size(); ++r)
            for (int c = 0; c < 5; ++c)
                g->setItem(r, c, new QTableWidgetItem(linhas[r].value(c)));
    };
    // "Causar Medo": Will, partial, no dice, spell resistance not rolled.
    FrmMagias->MontaHSM(QStringLiteral("153"), QStringLiteral("8"), QStringLiteral("5"));
    ASSERT_TRUE(FrmMagias->Aberta().alvos);
    grade({{"»", "Goblin", "CRI", "0", "3"}, {"", "Kel", "PDJ", "9", ""}, {"»", "Lobo", "ALI", "8", "4"},
           {"»", "Outros/Objetos", "", "", ""}});
    ASSERT_EQ(FrmMagias->AlvosMarcados().size(), 3);
    const int cd = FrmMagias->Aberta().cd;
    MagiasUi::EntregaMagia({}, false);
    const QStringList enviados = servidor.canal();
    ASSERT_EQ(enviados.size(), 2) << enviados.join('\n').toStdString();
    EXPECT_TRUE(enviados[0].startsWith("E MST 3 0 |MST|MAG|")) << enviados[0].toStdString();
    EXPECT_TRUE(enviados[1].startsWith("E PDJ 3 8 |8|MAG|")) << enviados[1].toStdString();
    const Registro::TRegistro r = Registro::Ler(Canal::RestauraBarras(enviados[0].section(' ', 4)));
    EXPECT_EQ(r.especie, Registro::TEspecie::Magia);
    EXPECT_EQ(r.alvo, "Goblin");
    EXPECT_EQ(r.atacante, "Lia </ALV><RET>MST</RET>");
    EXPECT_EQ(r.retorno, "7");
    EXPECT_EQ(r.posicao, "3");
    EXPECT_EQ(r.id, "153");
    EXPECT_TRUE(r.beneficios.startsWith("<BC>|<STS>126|<ALV>1|")) << r.beneficios.toStdString();
    EXPECT_TRUE(r.beneficios.contains("<ROD>")) << r.beneficios.toStdString();
    EXPECT_TRUE(r.fracasso.startsWith("<BC>|<STS>127|<ALV>1|")) << r.fracasso.toStdString();
    EXPECT_EQ(r.salvamento.tipo, "VON");
    EXPECT_EQ(r.salvamento.cd, cd);
    EXPECT_EQ(r.salvamento.efeito, "Parcial");
    EXPECT_EQ(Registro::Ler(Canal::RestauraBarras(enviados[1].section(' ', 4))).posicao, "4");
    EXPECT_EQ(r.bando, 1);
    // Units of a war band asked on the page go with every record of the cast.
    servidor.srv.pedidos.clear();
    FrmMagias->perguntouBando = true;
    Sessao().vQtdGrupo = 4;
    MagiasUi::EntregaMagia({}, false);
    ASSERT_EQ(servidor.canal().size(), 2);
    for (const QString &e : servidor.canal())
        EXPECT_EQ(Registro::Ler(Canal::RestauraBarras(e.section(' ', 4))).bando, 4) << e.toStdString();
    FrmMagias->perguntouBando = false;
    Sessao().vQtdGrupo = 0;

    // "Coroa da Glória" on the caster: the spell's action applied at once, nothing sent.
    servidor.srv.pedidos.clear();
    FrmMagias->MontaHSM(QStringLiteral("5"), QStringLiteral("8"), QStringLiteral("5"));
    grade({{"»", "Goblin", "CRI", "0", "3"}});
    MagiasUi::EntregaMagia({}, false);
    EXPECT_TRUE(servidor.canal().isEmpty()) << servidor.canal().join('\n').toStdString();
    EXPECT_EQ(ServicoAcoes().selecionada.ID, "5005");
    EXPECT_EQ(ServicoAcoes().selecionada.ORG, "MAG_5");
    EXPECT_EQ(ServicoAcoes().selecionada.ACAO, "Coroa da Glória (Magia)");
    EXPECT_EQ(ServicoAcoes().selecionada.modoDono, "P");
    EXPECT_TRUE(Sessao().vBENEFICIOS.isEmpty());
    EXPECT_FALSE(FrmRolagens->isVisible());

    // "Mísseis Mágicos": damage, so the dice form opens on other rolls with its dice, the
    // targets marked there as on the page.
    servidor.srv.pedidos.clear();
    FrmMagias->MontaHSM(QStringLiteral("426"), QStringLiteral("8"), QStringLiteral("5"));
    grade({{"»", "Goblin", "CRI", "0", "3"}});
    // The campaign's target list as the server holds it, for the dice form's own grid.
    servidor.srv.handler = [](const Pedido &p) {
        if (p.corpo.contains("alvos"))
            return Resposta::resultado(QStringLiteral("<Reg_0001><NOME>Goblin</NOME><TIPO>CRI</TIPO><ID_PER>0</ID_PER>"
                                                      "<POS>3</POS><ALI>I</ALI></Reg_0001>"));
        return Resposta::resultado("");
    };
    MagiasUi::EntregaMagia({}, false);
    EXPECT_TRUE(servidor.canal().isEmpty());
    EXPECT_TRUE(FrmRolagens->isVisible());
    EXPECT_EQ(EstadoRolagem().rAcao, Categoria::Outras);
    EXPECT_TRUE(FrmRolagens->MenResult->toPlainText().contains("1d4+1")) << FrmRolagens->MenResult->toPlainText().toStdString();
    EXPECT_TRUE(FrmRolagens->RbNao->isChecked());
    EXPECT_FALSE(Sessao().vMontando);
    EXPECT_TRUE(Magias::ChamadoPor(Sessao().CallingFormName, "FrmMagias"));
    EXPECT_GT(FrmRolagens->GridPlays->rowCount(), 0);
    for (int l = 0; l < FrmRolagens->GridPlays->rowCount(); ++l)
        EXPECT_EQ(FrmRolagens->GridPlays->item(l, 0)->text(), "»") << l;
    FrmRolagens->hide();

    // "Alinhar Arma": the weapon panel shows; its button gives the weapon to each marked row.
    servidor.srv.pedidos.clear();
    FrmMagias->MontaHSM(QStringLiteral("101"), QStringLiteral("8"), QStringLiteral("5"));
    grade({{"»", "Goblin", "CRI", "0", "3"}, {"", "Kel", "PDJ", "9", ""}, {"»", "Lobo", "ALI", "8", "4"}});
    MagiasUi::EntregaMagia({}, false);
    EXPECT_TRUE(servidor.canal().isEmpty());
    ASSERT_TRUE(FrmMagias->PArma->isVisibleTo(FrmMagias));
    ASSERT_GT(FrmMagias->PArma->CmbArma->count(), 50);
    FrmMagias->PArma->CmbArma->setCurrentText(QStringLiteral("Espada Longa"));
    FrmMagias->PArma->EdtDD->setText(QStringLiteral("1"));
    FrmMagias->PArma->CmbDD->setCurrentText(QStringLiteral("d8"));
    FrmMagias->PArma->RbTok->setChecked(true);
    FrmMagias->PArma->BtnSetATQ->click();
    const QStringList armas = servidor.canal();
    ASSERT_EQ(armas.size(), 2) << armas.join('\n').toStdString();
    EXPECT_TRUE(armas[0].startsWith("E MST 3 0 |MAG|ARMA|")) << armas[0].toStdString();
    EXPECT_TRUE(armas[1].startsWith("E PDJ 3 8 |MAG|ARMA|")) << armas[1].toStdString();
    const Canal::TComando arma = Canal::TComando::Ler(Canal::RestauraBarras(armas[0].section(' ', 4)));
    EXPECT_EQ(arma.Tag("ALV"), "Goblin");
    EXPECT_EQ(arma.Tag("RET"), "7");
    EXPECT_EQ(arma.Tag("ID"), "101");
    EXPECT_TRUE(arma.Tag("BEN").startsWith("<ID_ARM>72</ID_ARM><NM_ARM>Espada Longa</NM_ARM><NC>5</NC><QTD>1</QTD>"
                                           "<DD>d8</DD>"))
        << arma.Tag("BEN").toStdString();
    EXPECT_TRUE(arma.Tag("BEN").endsWith("|TQ|")) << arma.Tag("BEN").toStdString();
    // A count that is no number is refused beside its field, and nothing goes out.
    servidor.srv.pedidos.clear();
    FrmMagias->PArma->EdtDD->setText(QStringLiteral("x"));
    FrmMagias->PArma->BtnSetATQ->click();
    EXPECT_TRUE(servidor.canal().isEmpty());
    EXPECT_FALSE(Campos::Motivo(FrmMagias->PArma->EdtDD).isEmpty());

    // "Espada Sagrada" holds "<ALV>0": the caster's own weapon, applied as the spell's action,
    // and the dice form opened on the attacks; nothing sent.
    servidor.srv.pedidos.clear();
    FrmMagias->MontaHSM(QStringLiteral("360"), QStringLiteral("8"), QStringLiteral("5"));
    grade({{"»", "Goblin", "CRI", "0", "3"}});
    MagiasUi::EntregaMagia({}, false);
    ASSERT_TRUE(FrmMagias->PArma->isVisibleTo(FrmMagias));
    EXPECT_EQ(FrmMagias->PArma->CmbAC->currentText(), "5");
    EXPECT_EQ(FrmMagias->PArma->EdtDD->text(), "");
    FrmMagias->PArma->EdtDD->setText(QStringLiteral("2"));
    const QString propria = FrmMagias->PArma->CmbArma->currentText();
    ASSERT_FALSE(propria.isEmpty());
    FrmMagias->PArma->BtnSetATQ->click();
    EXPECT_TRUE(servidor.canal().isEmpty()) << servidor.canal().join('\n').toStdString();
    EXPECT_EQ(ServicoAcoes().selecionada.ID, "5360");
    EXPECT_EQ(ServicoAcoes().selecionada.ORG, "MAG_360");
    // Kept as the character's weapon spell, which the dice form's attacks offer.
    EXPECT_TRUE(EstadoPersonagem().comandoMagiaArma.contains("<NM_ARM>")) << EstadoPersonagem().comandoMagiaArma.toStdString();
    EXPECT_TRUE(FrmRolagens->isVisible());
    EXPECT_EQ(EstadoRolagem().rAcao, Categoria::Ataques);
    // The spell's weapon is the attack chosen, listed after the touch attacks.
    EXPECT_EQ(FrmRolagens->CmbRola->currentText(), QStringLiteral("000_") + propria);
    EXPECT_FALSE(Sessao().vMontando);
    // Her attack now: rolled as her sheet rolls and sent as an attack, not as the spell's roll;
    // once shown, the form sets the weapon up with its numbers (base 5, magic +5).
    EXPECT_FALSE(Sessao().CallingFormName.contains("FrmMagias")) << Sessao().CallingFormName.toStdString();
    EXPECT_EQ(Sessao().OrgPDJ, "Ficha");
    const auto *d20 = FrmRolagens->findChild<QLineEdit *>(QStringLiteral("EdtSD20"));
    ASSERT_TRUE(d20);
    const bool criando = std::exchange(Sessao().Crinado, false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !d20->text().isEmpty() && !FrmRolagens->TCMD->isActive(); }, 5000));
    EXPECT_EQ(FrmRolagens->CmbRola->currentText(), QStringLiteral("000_") + propria);
    EXPECT_EQ(d20->text(), "10");
    Sessao().Crinado = criando;
    FrmRolagens->hide();
    // Another character's rolls never offer it.
    Sessao().vID_PER = QStringLiteral("8");
    EXPECT_TRUE(Rolagem::ArmaFornecidaAtiva().isEmpty());
    Sessao().vID_PER = QStringLiteral("7");
    EXPECT_FALSE(Rolagem::ArmaFornecidaAtiva().isEmpty());
    EstadoRolagem().armaFornecida.clear();
    delete FrmMagias;
}

// A component row of the opened spell opens the items form ready to buy it: a piece in the
// number one cast spends, an item with charges once with its charges field.
TEST_F(ProgramaLigadoTest, AComponentRowOpensTheItemsFormReadyToBuyIt)
{
    ASSERT_TRUE(FabricaPersonagem().Cria(PaginaPer::Magias));
    ASSERT_TRUE(FrmMagias);
    ProgramaServidorFalso servidor;
    QTemporaryDir dir;
    const QString copia = CopiaBancoRegras(dir);
    ASSERT_FALSE(copia.isEmpty());
    BancoMemoria banco(copia);
    Uteis::LimpaCachesRegras();
    Sessao().CallingFormName = QStringLiteral("FrmFichas");
    FrmMagias->MontaHSM(QStringLiteral("426"), QStringLiteral("8"), QStringLiteral("5"));
    QTableWidget *g = FrmMagias->GridComp;
    g->setRowCount(3);
    const QStringList poção = {"304", "Poção de Curar Ferimentos Leves", "50", "0,1", "1", "3"};
    const QStringList cajado = {"523", "Cajado da Abjuração", "0", "5", "50", "3"};
    for (int c = 0; c < 6; ++c) {
        g->setItem(1, c, new QTableWidgetItem(poção[c]));
        g->setItem(2, c, new QTableWidgetItem(cajado[c]));
    }
    FrmMagias->show();
    emit g->cellClicked(1, 1);
    ASSERT_TRUE(FrmItens);
    EXPECT_TRUE(FrmItens->isVisible());
    EXPECT_FALSE(FrmMagias->isVisible());
    EXPECT_EQ(FrmItens->EdtItem->text(), "Poção de Curar Ferimentos Leves");
    EXPECT_EQ(FrmItens->EdtITMQDT->text(), "3");
    EXPECT_EQ(FrmItens->EdtITMNota->text(), "Comp. Mísseis Mágicos");
    EXPECT_EQ(FrmItens->CmbITMTp->currentText(), "C - Comprado");
    EXPECT_EQ(FrmItens->CmbITMTp->count(), 3);
    EXPECT_TRUE(FrmItens->Comprando());
    EXPECT_FALSE(FrmItens->BtnSetITM->isHidden());
    EXPECT_TRUE(FrmItens->LayITMCGs->isHidden());

    FrmMagias->show();
    emit g->cellClicked(2, 4);
    EXPECT_EQ(FrmItens->EdtItem->text(), "Cajado da Abjuração");
    EXPECT_EQ(FrmItens->EdtITMQDT->text(), "1");
    EXPECT_EQ(FrmItens->EdtITMCGs->text(), "50");
    EXPECT_FALSE(FrmItens->LayITMCGs->isHidden());
    EXPECT_EQ(FrmItens->LbITMCGs->text(), "Cargas");
    FrmItens->hide();
    delete FrmMagias;
}

// The master's initiative roll asks each marked player, and an ally's owner for the ally:
// only the server link is fake.
TEST_F(ProgramaLigadoTest, TheInitiativeRequestsGoToThePlayersAndTheAlliesOwners)
{
    ASSERT_TRUE(FrmRolagens);
    ProgramaServidorFalso servidor;
    Sessao().vMestre = true;
    // An ally's entry holds its owner's character id (the ally key's last part).
    vAlvos() = {ProgramaAlvo("Orc", "CRI", "0"), ProgramaAlvo("Lia", "PDJ", "7"), ProgramaAlvo("Lobo", "ALI", "7"),
                ProgramaAlvo("Kel", "PDJ", "8"), ProgramaAlvo("Ayla", "PDJ", "5")};
    QTableWidget *g = FrmRolagens->GridPlays;
    g->setRowCount(5);
    // With every target shown, a player's character comes from the campaign's characters,
    // named with its player: its id finds it on the list.
    const char *linhas[][4] = {{"»", "Orc", "CRI", "0"},  {"»", "Lia", "PDJ", "7"}, {"»", "Lobo", "ALI", "7"},
                               {"", "Kel", "PDJ", "8"},   {"»", "Ayla (Bruno)", "PDJ", "5"}};
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 4; ++c)
            g->setItem(r, c, new QTableWidgetItem(QString::fromUtf8(linhas[r][c])));

    Envio::VizinhosEnvio().pedidosIniciativa();
    // The creature is the master's to roll: nobody is told it was not asked.
    ASSERT_TRUE(Mensagem);
    EXPECT_FALSE(Mensagem->isVisible() && Mensagem->LbPergunta->text().contains("Orc"))
        << Mensagem->LbPergunta->text().toStdString();
    EXPECT_FALSE(Mensagem->isVisible() && Mensagem->LbPergunta->text().contains("Ayla"))
        << Mensagem->LbPergunta->text().toStdString();
    EXPECT_EQ(servidor.canal(), (QStringList{"E PDJ 3 7 |7|INI|", "E ALI 3 7 |7|INI|", "E PDJ 3 5 |5|INI|"}));
    g->setRowCount(0);
}

// A critical of the attack the character took feat 635 for rolls its extra d6 dice, once per
// use chosen for that weapon, through the roll button and the sending of the record.
TEST_F(ProgramaLigadoTest, Feat635AddsItsDiceToACriticalOfTheRolledWeapon)
{
    ASSERT_TRUE(FrmRolagens);
    ProgramaServidorFalso servidor;
    TSessao &s = Sessao();
    s.OrgPDJ = QStringLiteral("Ficha");
    s.CallingFormName = QStringLiteral("FrmFichas");
    s.vPDJ = true;
    s.vID_PER = QStringLiteral("7");
    vAlvos() = {ProgramaAlvo("Orc", "CRI", "0")};
    TEstadoPersonagem &e = EstadoPersonagem();
    QStringList talento(ColTalento::Colunas);
    talento[ColTalento::Id] = QStringLiteral("635");
    talento[ColTalento::Tipo] = QStringLiteral("Espada");
    e.talentos = {QStringList(ColTalento::Colunas), talento, talento};
    e.PerAllTal = QStringLiteral("635");
    Uteis::SetDiceSource([](int faces) { return faces == 20 ? 20 : 1; });
    struct Devolve {
        ~Devolve()
        {
            Uteis::SetDiceSource({});
            EstadoPersonagem() = TEstadoPersonagem{};
            EstadoRolagem() = TEstadoRolagem{};
        }
    } devolve;

    TFrmRolagens *f = FrmRolagens;
    f->LayRola->show();
    f->LbTipo->setText(QStringLiteral("Arma:"));
    f->CmbRola->clear();
    f->CmbRola->addItem(QStringLiteral("001_Espada"));
    f->CmbRola->setCurrentIndex(0);
    f->LayBase->hide();
    f->LayAlvos->show();
    f->GridPlays->setRowCount(1);
    f->GridPlays->setColumnCount(6);
    for (int c = 0; c < 6; ++c)
        f->GridPlays->setItem(0, c, new QTableWidgetItem(c == 0 ? QStringLiteral("»") : c == 1 ? QStringLiteral("Orc") : QString()));
    EstadoRolagem().UltimoAlvo = QStringLiteral("Orc");
    f->Dados[1].qd->setText(QStringLiteral("1"));  // d20
    f->Dados[1].sd->setText(QStringLiteral("5"));
    f->Dados[4].qd->setText(QStringLiteral("1"));  // d8
    f->Dados[4].sd->setText(QStringLiteral("3"));
    f->Dados[5].qd->setText(QStringLiteral("1"));  // d6: the weapon's extra die
    TArmaRolagem &a = EstadoRolagem().arma;
    a.sMARGEM = QStringLiteral("19");
    a.sDECISIVO = QStringLiteral("2");
    a.sQTDD = QStringLiteral("1");
    a.sDANO = QStringLiteral("3");
    a.sDADO = QStringLiteral("d8");
    a.TpArma = QStringLiteral("Cortante");
    f->BtnSortClick();

    const QStringList memo = f->MenResult->toPlainText().split('\n');
    QString critico;
    for (const QString &l : memo)
        if (l.startsWith(QString::fromUtf8("Dano Crítico: ")))
            critico = l;
    // The d6 row's own die and one more for each of the two uses.
    EXPECT_TRUE(critico.contains("1d6(1,1,1)")) << memo.join(" / ").toStdString();
    const QStringList canal = servidor.canal();
    ASSERT_EQ(canal.size(), 1) << canal.join(" / ").toStdString();
    EXPECT_TRUE(canal[0].startsWith("E MST 3 0 ")) << canal[0].toStdString();
    EXPECT_TRUE(canal[0].contains("<DC>")) << canal[0].toStdString();
    f->GridPlays->setRowCount(0);
    f->hide();
}

// A player's disarm aimed at the master's combatant: the tracker's own game commands take
// it and open the master's dice form on the attack of opportunity, then the opposed roll.
TEST_F(ProgramaLigadoTest, ADisarmOnTheMastersCombatantOpensHisDiceFormFromTheTracker)
{
    ASSERT_TRUE(FrmRolagens);
    FrmINI = new TFrmINI;  // as the campaign form's tracker button makes it
    FrmRolagens->hide();
    Sessao().vRemetente = TRemetente{QStringLiteral("1"), true, true};
    const QString texto = QStringLiteral("|MST|ATQ|<ALV>Orc</ALV><ATC>Lia</ATC><DSA>15</DSA><RET>7</RET>");
    FrmINI->jogo.Executa(Canal::TComando::Ler(texto));
    EXPECT_TRUE(FrmRolagens->isVisible());
    EXPECT_EQ(Sessao().CallingFormName, "FrmINI");
    EXPECT_EQ(Sessao().vAguardando, "Desarme");
    EXPECT_EQ(EstadoRolagem().rAuto, "AtaqueOP") << "no improved disarm: the target has its attack of opportunity";
    EXPECT_TRUE(Sessao().vCallDano.contains("<DSA>15</DSA>")) << Sessao().vCallDano.toStdString();
    FrmRolagens->hide();
}

// The master rolls a Will save from the tracker for a marked creature and a marked player:
// the roll is keyed by the acting row, the summary panel opens out, the player's old answer
// goes while the creature's new result is written, and the player is asked; an unmarked
// player keeps his answer and is asked nothing. Only the server link is fake.
TEST_F(ProgramaLigadoTest, AMastersTestFromTheTrackerClearsTheAnswersItAsksAgain)
{
    ASSERT_TRUE(FrmRolagens);
    ProgramaServidorFalso servidor;
    TSessao &s = Sessao();
    s.vMestre = true;
    s.CallingFormName = QStringLiteral("FrmINI");
    FrmINI = new TFrmINI;  // as the campaign form's tracker button makes it
    TGradeIniciativa &g = FrmINI->grade;
    const auto linha = [&](const char *nome, const char *tp, const char *id, const char *teste) {
        QStringList c(44);
        c[ColunaGrade::Nome] = c[ColunaGrade::Desconhecido] = QString::fromUtf8(nome);
        c[ColunaGrade::TP] = QString::fromUtf8(tp);
        c[ColunaGrade::ID] = QString::fromUtf8(id);
        c[ColunaGrade::TST] = QString::fromUtf8(teste);
        c[ColunaGrade::Von] = QStringLiteral("2");
        c[ColunaGrade::SAB] = QStringLiteral("12");
        return g.Acrescenta(c);
    };
    const int orc = linha("Orc", "CRI", "MON_1", "14");
    const int lia = linha("Lia", "PDJ", "7", "17");
    const int kel = linha("Kel", "PDJ", "8", "11");
    g.SetCell(ColunaGrade::Ind, orc, QStringLiteral("»"));
    vAlvos() = {ProgramaAlvo("Orc", "CRI", "0"), ProgramaAlvo("Lia", "PDJ", "7"), ProgramaAlvo("Kel", "PDJ", "8")};
    Uteis::SetDiceSource([](int) { return 10; });
    struct Devolve {
        ~Devolve()
        {
            Uteis::SetDiceSource({});
            EstadoRolagem() = TEstadoRolagem{};
        }
    } devolve;

    TFrmRolagens *f = FrmRolagens;
    EstadoRolagem().rAcao = 2;
    f->LayRola->show();
    f->CmbRola->clear();
    f->CmbRola->addItem(QStringLiteral("Teste de Vontade"));
    f->CmbRola->setCurrentIndex(0);
    f->LayBase->hide();
    f->LayAlvos->show();
    f->GridPlays->setRowCount(3);
    f->GridPlays->setColumnCount(6);
    const char *marcas[][2] = {{"»", "Orc"}, {"»", "Lia"}, {"", "Kel"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 6; ++c)
            f->GridPlays->setItem(r, c, new QTableWidgetItem(c < 2 ? QString::fromUtf8(marcas[r][c]) : QString()));
    f->BtnSortClick();

    EXPECT_EQ(EstadoRolagem().uRola, Rolagem::ChaveRolagem(2, 0, -1, orc));
    EXPECT_EQ(FrmINI->LayResumo->maximumHeight(), 250);
    EXPECT_EQ(g.Cell(ColunaGrade::TST, orc), "13") << "10 on the die, base 2 and Wisdom +1";
    EXPECT_EQ(g.Cell(ColunaGrade::TST, lia), "") << "the old answer waits for the new one";
    EXPECT_EQ(g.Cell(ColunaGrade::TST, kel), "11");
    const QStringList canal = servidor.canal();
    QStringList pedidos;
    for (const QString &c : canal)
        if (c.contains("<TST>"))
            pedidos << c;
    ASSERT_EQ(pedidos.size(), 1) << canal.join(" / ").toStdString();
    EXPECT_TRUE(pedidos[0].startsWith("E PDJ 3 7 ")) << pedidos[0].toStdString();
    EXPECT_TRUE(pedidos[0].contains("Teste de Vontade")) << pedidos[0].toStdString();
    f->GridPlays->setRowCount(0);
    f->hide();
}


// A save a player's spell asks of the master's creature opens the test form on that
// creature with its own bonus read from its row (the hobgoblin: Fortitude base 2, Con 14,
// so +4); the spell's effect waits for the roll and reaches the creature's own effect rows
// on a failure (the stun of a sound burst), nothing of it on a success, and the failure's
// when the master dismisses the form unrolled. Only the server link and the effect rows
// are stand-ins.
TEST_F(ProgramaLigadoTest, ASaveAskedOfTheMastersCreatureIsRolledOnItsOwnBonus)
{
    ASSERT_TRUE(FrmTeste);
    ProgramaServidorFalso servidor;
    // The stun's own row comes from the rules, in the module's folder.
    ASSERT_FALSE(CopiaBancoRegras(servidor.pasta).isEmpty());
    Uteis::RecriaModulo();
    Uteis::LimpaCacheLookup();
    auto repo = std::make_shared<TRepositorioMemoria>();
    ServicoAcoes().SetRepositorio(repo);
    struct Devolve {
        ~Devolve()
        {
            ServicoAcoes().SetRepositorio(std::make_shared<TRepositorioServidor>());
            Uteis::LimpaCacheLookup();
            Uteis::SetDiceSource({});
            EstadoRolagem() = TEstadoRolagem{};
        }
    } devolve;
    TSessao &s = Sessao();
    s.vMestre = true;
    s.CallingFormName = QStringLiteral("FrmINI");
    FrmINI = new TFrmINI;  // as the campaign form's tracker button makes it
    s.vRemetente = TRemetente{QStringLiteral("1"), true, true};
    TGradeIniciativa &g = FrmINI->grade;
    const auto linha = [&](const char *nome, const char *tp, const char *id, const char *chave) {
        QStringList c(ColunaGrade::Total);
        c[ColunaGrade::Nome] = c[ColunaGrade::Desconhecido] = QString::fromUtf8(nome);
        c[ColunaGrade::TP] = QString::fromUtf8(tp);
        c[ColunaGrade::ID] = QString::fromUtf8(id);
        c[ColunaGrade::IniRow] = QString::fromUtf8(chave);
        c[ColunaGrade::Fort] = QStringLiteral("2");
        c[ColunaGrade::CON] = QStringLiteral("14");
        c[ColunaGrade::Ref] = QStringLiteral("0");
        c[ColunaGrade::DES] = QStringLiteral("13");
        c[ColunaGrade::Von] = QStringLiteral("0");
        c[ColunaGrade::SAB] = QStringLiteral("9");
        return g.Acrescenta(c);
    };
    linha("Lia", "PDJ", "7", "1");
    const int hob = linha("Hobgoblin", "CRI", "15", "2");
    const QString explosao = QStringLiteral(
        "|MST|MAG|<ALV>Hobgoblin</ALV><ATC>Lia</ATC><ID>590</ID><NM>Explosão Sonora</NM><FORT>13</FORT>"
        "<EFT>Parcial</EFT><BEN>.</BEN><FRC><BC>|<STS>130|<ALV>1|<DUR>1|</FRC><RET>7</RET>");
    const auto atordoado = [&] {
        for (const TLinhaAtivo &l : repo->linhas)
            if (l.tipo == QLatin1String("CRI_15") && l.idAcao == QLatin1String("5590") && l.beneficios.contains("<STS>130"))
                return true;
        return false;
    };

    struct Caso {
        const char *nome;
        int dado;  // 0: dismissed unrolled
        bool atordoa;
    };
    for (const Caso &c : {Caso{"2 on the die: 6 fails", 2, true}, Caso{"15 on the die: 19 saves", 15, false},
                          Caso{"dismissed", 0, true}}) {
        SCOPED_TRACE(c.nome);
        repo->linhas.clear();
        Uteis::ErrorBuffer().clear();
        g.SetSelecionada(hob);  // the channel's dispatcher made the target current
        s.FormReady = true;
        FrmINI->jogo.Executa(Canal::TComando::Ler(explosao));
        ASSERT_TRUE(FrmTeste->isVisible()) << Uteis::ErrorBuffer().toStdString();
        ESPERA_IGUAL(s.FormReady, true, 5000);
        EXPECT_EQ(FrmTeste->LbTeste->text(), QStringLiteral("Teste de Fortitude"));
        EXPECT_EQ(FrmTeste->LbCD->text(), QStringLiteral("CD do Teste 13"));
        EXPECT_EQ(FrmTeste->EdtBon->text(), QStringLiteral("4"));
        EXPECT_TRUE(FrmTeste->Memo->text().contains(QStringLiteral("Explosão Sonora"))) << FrmTeste->Memo->text().toStdString();
        EXPECT_FALSE(atordoado()) << "nothing applies before the roll";
        if (c.dado) {
            const int dado = c.dado;
            Uteis::SetDiceSource([dado](int) { return dado; });
            FrmTeste->BtnSortClick();
            EXPECT_EQ(EstadoRolagem().teste.TstRes, c.dado + 4);
            EXPECT_EQ(atordoado(), c.atordoa);
            FrmTeste->BtnFechaClick();
        } else {
            FrmTeste->BtnFechaClick();
            EXPECT_EQ(atordoado(), c.atordoa);
        }
        EXPECT_FALSE(FrmTeste->isVisible());
        EXPECT_TRUE(s.vCallDano.isEmpty()) << "the tracker's poll goes on";
        // The effect went once: closing again or another test sends nothing more.
        const qsizetype linhas = repo->linhas.size();
        FrmTeste->BtnFechaClick();
        EXPECT_EQ(repo->linhas.size(), linhas);
    }
}

// Requests no form takes on this copy say, in words, what the user can do, and hold nothing:
// a blow and a failed stabilising roll confirmed after the character's window closed.
TEST_F(ProgramaLigadoTest, RequestsNoFormTakesSayWhatTheUserCanDo)
{
    ASSERT_TRUE(Mensagem);
    TSessao &s = Sessao();

    // The player's copy: the character's window closed while the blow was weighed.
    s.vMestre = false;
    ASSERT_FALSE(FrmFichas);
    ASSERT_TRUE(Recepcao::VizinhosDano().decisao.fichaPV);
    Recepcao::VizinhosDano().decisao.fichaPV(7);
    EXPECT_EQ(Mensagem->TextoAtual(), QStringLiteral("A ficha do personagem foi fechada: o dano de 7 pontos não foi "
                                                     "aplicado. Abra a ficha e ajuste os pontos de vida."));
    Mensagem->Btn01Click();
    EstadoRolagem().OrgRET = QStringLiteral("Ficha");
    ASSERT_TRUE(Recepcao::PassosDesfecho().estabilizar);
    Recepcao::TResultadoTeste r;
    r.titulo = QString::fromUtf8(Recepcao::kEstabilizar);
    r.secreto = true;
    Recepcao::PassosDesfecho().estabilizar(r);
    EXPECT_EQ(Mensagem->TextoAtual(), QStringLiteral("A ficha do personagem foi fechada: a falha na estabilização não "
                                                     "foi aplicada. Abra a ficha e tire 1 ponto de vida."));
    Mensagem->Btn01Click();
    EstadoRolagem() = TEstadoRolagem{};
}

}
