// Every form the program opens, through the openers its start-up wires, on a 1366x768
// screen in both themes: the window lies on the screen and every button it shows can be
// brought into view and clicked.

#include "Programa.h"

#include "Abridores.h"
#include "Aparencia.h"
#include "CopiaBancoRegras.h"
#include "FrmAcoes.h"
#include "FrmAvalia.h"
#include "FrmQuiz.h"
#include "FrmBonus.h"
#include "FrmCamPer.h"
#include "FrmCampanha.h"
#include "FrmGuilda.h"
#include "FrmMapa.h"
#include "TracadoRota.h"
#include "FrmQuests.h"
#include "FrmConvites.h"
#include "FrmDescricao.h"
#include "FrmFichas.h"
#include "FrmINI.h"
#include "FrmItens.h"
#include "FrmInter.h"
#include "FrmAliados.h"
#include "FrmFormas.h"
#include "FrmMagias.h"
#include "FrmMonstros.h"
#include "FrmTokens.h"
#include "PaginaLeitura.h"
#include "FrmNewMon.h"
#include "FrmNiveis.h"
#include "FrmPersona.h"
#include "FrmLogin.h"
#include "FrmRolagens.h"
#include "FrmXP_PO.h"
#include "FrmXP_SEC.h"
#include "FrmAgenda.h"
#include "PainelTesouros.h"
#include "FrmCustom.h"
#include "AlcasVTT.h"
#include "CompartilhaVTT.h"
#include "Consulta.h"
#include "ConfigVTT.h"
#include "FrmCenas.h"
#include "EditorEventosVTT.h"
#include "EditorVTT.h"
#include "EventosVTT.h"
#include "Linhas.h"
#include "Documento.h"
#include "FrmVTT.h"
#include "LogVTT.h"
#include "LuzVTT.h"
#include "PainelLuzVTT.h"
#include "Stores.h"
#include <QGraphicsSimpleTextItem>
#include "ZoomVTT.h"
#include "PainelJogadores.h"
#include "Janelas.h"
#include "JogoServidor.h"
#include "Ligacoes.h"
#include "Mensagem.h"
#include "PainelAcao.h"
#include "Sessao.h"
#include "Temas.h"
#include "Vizinhos.h"
#include "VizinhosCombate.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <optional>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

const QRect kTelaPrograma(0, 0, 1366, 768);

struct TAberturaPrograma {
    const char *nome;
    std::function<void()> abrir;
};

bool JanelaDoPrograma(const QWidget *w)
{
    if (!w->isWindow() || !w->isVisible())
        return false;
    switch (w->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Desktop:
        return false;
    default:
        return !w->inherits("QMenu") && !w->inherits("QComboBoxPrivateContainer");
    }
}

// The button as far as the user can see it: scrolled into view where a scroll area holds
// it, then clipped by every widget it sits in. Null when an item view holds it (its rows
// scroll the view itself).
std::optional<QRect> ProgramaVisivel(QAbstractButton *b, QWidget *janela)
{
    for (QWidget *p = b->parentWidget(); p && p != janela; p = p->parentWidget()) {
        if (qobject_cast<QAbstractItemView *>(p))
            return std::nullopt;
        if (auto *rolagem = qobject_cast<QScrollArea *>(p))
            rolagem->ensureWidgetVisible(b, 0, 0);
    }
    QApplication::processEvents();
    QRect visivel(b->mapTo(janela, QPoint(0, 0)), b->size());
    for (QWidget *p = b->parentWidget(); p && p != janela; p = p->parentWidget())
        visivel &= QRect(p->mapTo(janela, QPoint(0, 0)), p->size());
    return visivel & janela->rect();
}

// What lies off the screen or out of reach on `janela`, one line each.
QStringList ProgramaForaDeAlcance(QWidget *janela)
{
    QStringList falhas;
    // The frame a window manager adds (openbox's title bar and borders), not yet known as
    // the window opens: it must lie on the screen too.
    const QMargins m = Aparencia::Moldura(janela);
    const QRect moldura = janela->geometry().adjusted(-m.left(), -m.top(), m.right(), m.bottom());
    if (!kTelaPrograma.contains(moldura))
        falhas << QStringLiteral("janela %1,%2 %3x%4 fora da tela")
                      .arg(moldura.x())
                      .arg(moldura.y())
                      .arg(moldura.width())
                      .arg(moldura.height());
    // A view may scroll sideways only once the window has taken the screen's whole width
    // (a one-line strip of icons scrolls sideways by design).
    for (QScrollArea *s : janela->findChildren<QScrollArea *>())
        if (s->window() == janela && s->isVisibleTo(janela) && s->horizontalScrollBar()->isVisibleTo(janela)
            && s->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff
            && moldura.width() < kTelaPrograma.width() - 8)
            falhas << QStringLiteral("%1 rola de lado numa janela de %2 px").arg(s->objectName()).arg(moldura.width());
    for (QAbstractButton *b : janela->findChildren<QAbstractButton *>()) {
        if (!b->isVisibleTo(janela) || b->window() != janela)
            continue;
        const std::optional<QRect> visivel = ProgramaVisivel(b, janela);
        if (visivel && visivel->size() != b->size())
            falhas << QStringLiteral("%1 \"%2\" %3x%4 mostra só %5x%6")
                          .arg(b->objectName(), b->text())
                          .arg(b->width())
                          .arg(b->height())
                          .arg(visivel->width())
                          .arg(visivel->height());
    }
    return falhas;
}

// The same on every page of the window's stacks and tabs, each page turned to in turn.
QStringList ProgramaForaDeAlcanceEmCadaPagina(QWidget *w)
{
    QStringList falhas = ProgramaForaDeAlcance(w);
    for (QStackedWidget *pilha : w->findChildren<QStackedWidget *>()) {
        if (!pilha->isVisibleTo(w) || pilha->count() < 2)
            continue;
        QPointer<QWidget> antes = pilha->currentWidget();
        for (int i = 0; i < pilha->count(); ++i) {
            pilha->setCurrentIndex(i);
            QApplication::processEvents();
            const QString pagina = pilha->widget(i)->objectName();
            for (const QString &f : ProgramaForaDeAlcance(w))
                falhas << pagina + QStringLiteral(": ") + f;
            if (const QString pasta = qEnvironmentVariable("TAVRO_CAPTURAS"); !pasta.isEmpty() && !pagina.isEmpty())
                w->grab().save(QStringLiteral("%1/%2-%3-%4.png")
                                   .arg(pasta, Temas::Nome(Sessao().vTema), w->objectName(), pagina));
        }
        if (antes)
            pilha->setCurrentWidget(antes);
    }
    falhas.removeDuplicates();
    return falhas;
}

class ProgramaTelasTest : public ::testing::Test {
protected:
    void Iniciar(int tema)
    {
        Programa::Ligar();
        // The world's master on his campaign, no configuration file.
        config.clear();
        config[QStringLiteral("Login/Tema")] = Temas::Nome(tema);
        Shell::Ligacoes().LerConfig = [this](const QString &s, const QString &k, const QString &padrao) {
            return config.value(s + QLatin1Char('/') + k, padrao);
        };
        Shell::Ligacoes().GravarConfig = [this](const QString &s, const QString &k, const QString &v) {
            config[s + QLatin1Char('/') + k] = v;
        };
        Shell::Ligacoes().IsOnline = [] { return true; };
        // The rules database beside the local one, as the program finds it.
        if (!QFile::exists(pasta.filePath(QStringLiteral("dd.dll"))))
            CopiaBancoRegras(pasta);
        test::JogoNoServidor(pasta, *mundo);
        Sessao().vToken = QString::fromStdString(mundo->tMestre);
        Sessao().vID_USU = QString::number(mundo->mestre);
        Sessao().vUsuario = QStringLiteral("Mestre");
        Sessao().vID_CMP = QString::number(mundo->cmp);
        Sessao().vID_PER = QString::number(mundo->per1);
        Aparencia::DefinirAreaUtil(kTelaPrograma);
        Aparencia::DefinirMolduraEstimada(QMargins(1, 20, 1, 5));
        Programa::Criar(QString());
        // Forms show without a modal loop, so the test goes on while they are open.
        Sessao().vPlataforma = QStringLiteral("Linux");
        Shell::InstalarManipulador([](const QString &) {});
    }

    void Encerrar()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            w->hide();
        delete FrmDescricao;
        delete FrmCampanha;
        FrmCampanha = nullptr;
        delete FrmConvites;
        FrmConvites = nullptr;
        delete FrmAvalia;
        FrmAvalia = nullptr;
        delete FrmQuiz;
        delete FrmXP_PO;
        FrmXP_PO = nullptr;
        delete FrmXP_SEC;
        FrmXP_SEC = nullptr;
        delete FrmAgenda;
        FrmAgenda = nullptr;
        delete FrmCustom;
        delete FrmBonus;
        FrmBonus = nullptr;
        delete AcoesUi::FrmAcoes;
        AcoesUi::FrmAcoes = nullptr;
        delete FrmMagias;
        delete FrmFormas;
        delete FrmAliados;
        delete FrmTokens;
        Programa::Destruir();
        Shell::InstalarManipulador(nullptr);
        test::DesfazJogoNoServidor();
        Aparencia::DefinirAreaUtil(QRect());
        Aparencia::DefinirMolduraEstimada(QMargins());
        Sessao() = TSessao{};
    }

    void TearDown() override
    {
        if (FrmLogin)
            Encerrar();
    }

    static void SetUpTestSuite()
    {
        // No configuration file: a theme or window left in one by an earlier program in
        // this folder changed what the forms showed.
        QFile::remove(QStringLiteral("Config.ini"));
        mundo = new test::World;
    }
    static void TearDownTestSuite()
    {
        delete mundo;
        mundo = nullptr;
    }

    static inline test::World *mundo = nullptr;
    QTemporaryDir pasta;
    QMap<QString, QString> config;
};

// The master opens the tabletop from the tracker; its loader runs up to `ate` (stage 14:
// loaded), then waits.
void ProgramaTabuleiro(int ate)
{
    Sessao().vMestre = true;
    Sessao().CallingFormName = QStringLiteral("FrmINI");
    VizinhosCombate().VTT();
    ASSERT_TRUE(FrmVTT);
    while (FrmVTT->Estagio() < ate && FrmVTT->Estagio() <= CarregaCena::UltimoEstagio && !FrmVTT->Falhou())
        FrmVTT->TShowTimer();
    FrmVTT->TShow->stop();
    ASSERT_FALSE(FrmVTT->Falhou()) << FrmVTT->lblStatus->text().toStdString();
}

// A trap in the open scene's events layer (in the board's copy of the document).
void ProgramaArmadilha()
{
    Cena::Evento e;
    e.tipo = Cena::Evento::ArmadilhaTipo;
    e.nome = QStringLiteral("Fosso com estacas");
    e.mensagem = QStringLiteral("O chão cede sob seus pés");
    e.som = QStringLiteral("Suspense - Piso de tabuas e portas sendo abertas");
    e.dados = QStringLiteral("15;20;2;D6;0;REF;14;Reduz;");
    Cena::GravaEventos(Uteis::Store(Uteis::Doc::Vtt), Uteis::CenaVTT(), {e});
}

// Every opener the start-up wires that leads to a window, each as the user reaches it.
QList<TAberturaPrograma> ProgramaAberturas(const test::World &mundo)
{
    const TRemetente mestre{QString::number(mundo.mestre), true, true};
    const QString jogador = QString::number(mundo.jog1);
    return {
        {"entrada",
         [] {
             FrmLogin->show();
             FrmLogin->TPreAtu->stop();
             FrmLogin->PAguarde->hide();
         }},
        {"hub",
         [] {
             FrmInter->show();
             FrmInter->TShow->stop();
             FrmInter->PAguarde->hide();
             FrmInter->TabControl1->setEnabled(true);
         }},
        {"relatos", [] { FrmInter->BtnReportClick(); }},
        {"mensagem", [] { Mensagem->Alerta(QStringLiteral("Defina o Tipo")); }},
        {"campanha", [] { Shell::Abridores().Campanha(); }},
        {"nova campanha",
         [] { Shell::Abridores().NovaCampanha(QDate::currentDate(), QDate::currentDate().addDays(7)); }},
        {"convites", [] { Shell::Abridores().Convites(); }},
        {"regras", [] { Shell::Abridores().Descricao(); }},
        {"customizar",
         [] {
             TItemEntregue &h = Sessao().vItem;
             h = TItemEntregue{};
             h.vCstOrigem = QStringLiteral("Campanha");
             h.vCstItem = QStringLiteral("Espada Longa");
             h.vCstIdItem = QStringLiteral("72");
             h.vCstClassif = QStringLiteral("Arma");
             h.vCstValor = 15;
             h.vCstCodigo = QStringLiteral("<BC>|<BTP>26|<TAM>4|<AC>1|<DN>1|<HSM>296[3/dia][5][8]-||");
             h.vModoItem = QStringLiteral("Edit");
             VizinhosCampanha().Customizar([] {});
         }},
        {"avaliação",
         [] {
             Sessao().vAvaliado = QStringLiteral("2");
             Shell::Abridores().Avalia();
         }},
        {"enquetes", [] { Shell::Abridores().Quiz(); }},
        {"locais",
         [] {
             Sessao().CallingFormName = QStringLiteral("FrmINI");
             Shell::Abridores().Locais();
         }},
        // The world map at 100 % with a city's pin, and its owner's settings panel.
        {"mapa do mundo",
         [servidor = &const_cast<test::World &>(mundo).server, cmp = mundo.cmp, mestre = mundo.mestre] {
             const int64_t id = servidor->insert(
                 "INSERT INTO campanha.local (ID_CMP, ID_USU, TIPO, NOME, COMUM, CONFIG) VALUES (" + std::to_string(cmp) +
                 ", " + std::to_string(mestre) + ", 'Mundo', 'Telas', 1, '[Mundo]\nHeigth=900\nWidth=1800\n')");
             servidor->insert("INSERT INTO campanha.local (ID_CMP, ID_USU, ID_MUN, TIPO, NOME, LONGITUDE, LATITUDE) VALUES (" +
                              std::to_string(cmp) + ", " + std::to_string(mestre) + ", " + std::to_string(id) +
                              ", 'Cidade', 'Porto', 100, 50)");
             VizinhosCampanha().Mapa(id);
             ASSERT_TRUE(FrmMapa);
             for (int i = 0; i < 20 && !FrmMapa->Aberto(); ++i)
                 FrmMapa->TmontaTimer();
             ASSERT_TRUE(FrmMapa->Aberto());
             FrmMapa->CmbZoom->setCurrentText(QStringLiteral("100"));
             for (int i = 0; i < 3; ++i)
                 FrmMapa->TZoomTimer();
             FrmMapa->BtnConfigClick();
             ASSERT_TRUE(FrmMapa->pConfig->isVisible());
         }},
        // A route measured across the world map, with its travel page.
        {"mapa do mundo com rota",
         [servidor = &const_cast<test::World &>(mundo).server, cmp = mundo.cmp, mestre = mundo.mestre] {
             const int64_t id = servidor->insert(
                 "INSERT INTO campanha.local (ID_CMP, ID_USU, TIPO, NOME, COMUM, CONFIG) VALUES (" + std::to_string(cmp) +
                 ", " + std::to_string(mestre) + ", 'Mundo', 'Rotas', 1, '[Mundo]\nHeigth=900\nWidth=1800\nParalelos=40\n')");
             VizinhosCampanha().Mapa(id);
             ASSERT_TRUE(FrmMapa);
             for (int i = 0; i < 20 && !FrmMapa->Aberto(); ++i)
                 FrmMapa->TmontaTimer();
             ASSERT_TRUE(FrmMapa->Aberto());
             FrmMapa->BtnDistClick();
             const QPoint o = FrmMapa->PosicaoImagem();
             FrmMapa->RotaMapa->Pressiona(o + QPoint(500, 120), Qt::LeftButton);
             FrmMapa->RotaMapa->Move(o + QPoint(700, 300), Qt::LeftButton);
             FrmMapa->RotaMapa->Move(o + QPoint(850, 400), Qt::LeftButton);
             FrmMapa->RotaMapa->Solta(o + QPoint(850, 400), Qt::LeftButton);
             ASSERT_GT(FrmMapa->RotaMapa->Quilometros(), 0);
             ASSERT_EQ(FrmMapa->pWeb->x(), 0);
         }},
        {"enquete respondendo",
         [servidor = &const_cast<test::World &>(mundo).server, cmp = mundo.cmp] {
             const int64_t id = servidor->insert(
                 "INSERT INTO campanha.quiz (ID_CMP, ID_USU, NOME, STS, QUIZ) VALUES (" +
                 std::to_string(cmp) +
                 ", 0, 'Onde jogar', 1, '<ID_USU>0</ID_USU><RSP>Uma</RSP><PRC>Antes</PRC><VAL>Hoje</VAL><EU>Sim</EU>"
                 "<QTD>3</QTD><EQT>Onde jogaremos na próxima sessão?</EQT><R0>Na casa do mestre</R0>"
                 "<R1>Na loja</R1><R2>Pela rede</R2>')");
             Sessao().CallingFormName = QStringLiteral("FrmInter");
             Sessao().vID_QUIZ = QString::number(id);
             TFrmInter::Ganchos().MostrarQuiz(1);
         }},
        {"personagem",
         [] {
             // Aria assembled on the server's data, as the master opens her from the hub; a
             // character without an identity goes on to its identity page.
             TFrmInter::Ganchos().AbrirPersonagem();
             EXPECT_TRUE(QTest::qWaitFor(
                 [] { return FrmCamPer->LayRodape->isVisible() || !FrmCamPer->isVisible(); }, 60000))
                 << "the character was not assembled";
         }},
        {"personagem expandido",
         [] {
             FrmCamPer->show();
             FrmCamPer->Habilita();
             FrmCamPer->BtnExpClick();
         }},
        // The strip's pages, each once the page before is ready, as a click finds them.
        {"níveis", [] { Sessao().FormReady = true; FrmCamPer->BtnTNIVClick(); }},
        // The class picker the levels page opens, over the page.
        {"escolha de classe",
         [] {
             Sessao().FormReady = true;
             FrmCamPer->BtnTNIVClick();
             EXPECT_TRUE(QTest::qWaitFor([] { return FrmNiveis && FrmNiveis->isVisible() && Sessao().FormReady; }, 20000));
             FrmNiveis->BtnLocCLAClick();
             EXPECT_TRUE(QTest::qWaitFor([] { return FrmDescricao && FrmDescricao->isVisible(); }, 20000));
             // Every class filter whole inside the window once the picker has set itself up (the
             // last column was cut at the right).
             for (const char *nome : {"ComCLAAtrib", "ComCLAConj", "ComCLAEX"}) {
                 QRect r;
                 const bool inteiro = QTest::qWaitFor(
                     [&] {
                         auto *w = FrmDescricao->findChild<QWidget *>(QLatin1String(nome));
                         if (!w || !w->isVisibleTo(FrmDescricao))
                             return false;
                         r = QRect(w->mapTo(FrmDescricao, QPoint(0, 0)), w->size());
                         return FrmDescricao->rect().contains(r);
                     },
                     10000);
                 EXPECT_TRUE(inteiro) << nome << " ends at " << r.right() << " in a window " << FrmDescricao->width()
                                      << " px wide";
             }
         }},
        {"itens", [] { Sessao().FormReady = true; FrmCamPer->BtnTITMClick(); }},
        // The operation panel's layouts: buying (the catalogue's categories over the
        // ledger), a money entry and a money transfer.
        {"itens comprando",
         [] {
             Sessao().FormReady = true;
             FrmCamPer->BtnTITMClick();
             ASSERT_TRUE(FrmItens);
             FrmItens->BtnAddITMClick();
         }},
        {"itens dinheiro",
         [] {
             Sessao().FormReady = true;
             FrmCamPer->BtnTITMClick();
             ASSERT_TRUE(FrmItens);
             FrmItens->BtnITMRECClick();
             FrmItens->CmbITMTp->hidePopup();
         }},
        {"espaços", [] { Sessao().FormReady = true; FrmCamPer->BtnTESPClick(); }},
        {"ataques", [] { Sessao().FormReady = true; FrmCamPer->BtnTATQClick(); }},
        {"ficha",
         [] {
             Sessao().FormReady = true;
             FrmCamPer->BtnTFICClick();
             ASSERT_TRUE(FrmFichas);
             EXPECT_TRUE(QTest::qWaitFor([] { return !FrmFichas->PAguarde->isVisible(); }, 60000))
                 << "the sheet was not drawn";
         }},
        // The spells page from the sheet's strip, set up as its timer does.
        {"magias",
         [] {
             Sessao().FormReady = true;
             FrmCamPer->BtnTMAGClick();
             ASSERT_TRUE(FrmMagias);
             EXPECT_TRUE(FrmMagias->isVisible());
             FrmMagias->TShowTimer();
             FrmMagias->BtnExpClick();
         }},
        // The shapes page from the character window's strip, in both strip layouts.
        {"formas",
         [] {
             Sessao().FormReady = true;
             FrmCamPer->BtnTFRMClick();
             ASSERT_TRUE(FrmFormas);
             EXPECT_TRUE(FrmFormas->isVisible());
             FrmFormas->TShowTimer();
         }},
        {"formas expandida",
         [] {
             Sessao().FormReady = true;
             FrmCamPer->BtnTFRMClick();
             ASSERT_TRUE(FrmFormas);
             FrmFormas->TShowTimer();
             FrmFormas->BtnExpClick();
         }},
        // The kept-bonus panel over the stat block, its buttons reachable.
        {"formas bonus",
         [] {
             Sessao().FormReady = true;
             FrmCamPer->BtnTFRMClick();
             ASSERT_TRUE(FrmFormas);
             FrmFormas->TShowTimer();
             FrmFormas->BtnBonusClick();
             EXPECT_TRUE(FrmFormas->pBonus->isVisible());
         }},
        // The allies page from the character window's strip, set up as its timer does, with
        // the familiar's lists filled and the tuning block open, compact then expanded.
        {"aliados",
         [] {
             Sessao().FormReady = true;
             FrmCamPer->BtnTPETClick();
             ASSERT_TRUE(FrmAliados);
             EXPECT_TRUE(FrmAliados->isVisible());
             for (int i = 0; i < 4 && FrmAliados->TShow->isActive(); ++i)
                 FrmAliados->TShowTimer();
             FrmAliados->BtnKind[3]->click();
             FrmAliados->BtnCustomClick();
         }},
        {"aliados expandido",
         [] {
             Sessao().FormReady = true;
             FrmCamPer->BtnTPETClick();
             ASSERT_TRUE(FrmAliados);
             for (int i = 0; i < 4 && FrmAliados->TShow->isActive(); ++i)
                 FrmAliados->TShowTimer();
             FrmAliados->BtnKind[1]->click();
             FrmAliados->BtnExpClick();
         }},
        {"bestiário", [] { VizinhosCampanha().Monstros(); }},
        // The troop tab with ten rolled members of a human fighter.
        {"tropa do bestiário",
         [] {
             VizinhosCampanha().Monstros();
             ASSERT_TRUE(FrmMonstros);
             FrmMonstros->EdtContendo->setText(QStringLiteral("Humano"));
             FrmMonstros->BtnListarClick();
             const auto achados = FrmMonstros->Grid->findItems(QStringLiteral("Humano"), Qt::MatchExactly);
             ASSERT_FALSE(achados.isEmpty());
             FrmMonstros->GridCellClick(1, achados.first()->row());
             const int classe = FrmMonstros->CmbCLA->findText(QStringLiteral("Guerreiro"));
             ASSERT_GE(classe, 0);
             FrmMonstros->CmbCLA->setCurrentIndex(classe);
             emit FrmMonstros->CmbCLA->activated(classe);
             ASSERT_TRUE(VizinhosBestiario().Tropa);
             VizinhosBestiario().Tropa(QString());
             auto *sortear = FrmMonstros->findChild<QPushButton *>(QStringLiteral("BtnSortTRP"));
             ASSERT_TRUE(sortear && sortear->isVisible());
             sortear->click();
         }},
        // The online token picker from the bestiary's "Buscar", its elves listed, then a
        // preview with "Escolher" and "Voltar".
        {"busca de tokens",
         [] {
             VizinhosCampanha().Monstros();
             ASSERT_TRUE(FrmMonstros);
             FrmMonstros->BtnBusca->click();
             ASSERT_TRUE(FrmTokens);
             FrmTokens->CmbTipo->setCurrentIndex(FrmTokens->CmbTipo->findText(QStringLiteral("Humanoides")));
             FrmTokens->CmbSub->setCurrentIndex(FrmTokens->CmbSub->findText(QStringLiteral("Elfos")));
             FrmTokens->TMostraTimer();
         }},
        {"busca de tokens prévia",
         [] {
             VizinhosCampanha().Monstros();
             ASSERT_TRUE(FrmMonstros);
             FrmMonstros->BtnBusca->click();
             ASSERT_TRUE(FrmTokens);
             emit FrmTokens->WBView->Link(QStringLiteral("/Humanoides/Elfos/elfo-mago.png"));
         }},
        // The creature editor from the bestiary's "Criar", with a catalogue creature and its
        // lists loaded.
        {"editor de criaturas",
         [] {
             VizinhosCampanha().Monstros();
             ASSERT_TRUE(FrmMonstros);
             FrmMonstros->BtnNovasClick();
             ASSERT_TRUE(FrmNewMon && FrmNewMon->isVisible());
             FrmNewMon->TShowTimer();
             ASSERT_GT(FrmNewMon->CmbBasear->count(), 0);
             int escolha = 0;
             for (int i = 0; i < FrmNewMon->CmbBasear->count(); ++i)
                 if (FrmNewMon->CmbBasear->itemText(i) == QStringLiteral("Ogro"))
                     escolha = i;
             FrmNewMon->CmbBasear->setCurrentIndex(escolha);
             FrmNewMon->CmbBasearChange();
             EXPECT_GT(FrmNewMon->GridAtaques->rowCount(), 1);
             FrmMonstros->hide();
         }},
        // The balance report of the catalogue's ogre, from the pane's "Chances".
        {"balanço de combate",
         [] {
             VizinhosCampanha().Monstros();
             ASSERT_TRUE(FrmMonstros);
             // An earlier entry may have left a filter in the search box.
             FrmMonstros->EdtContendo->setText(QStringLiteral("Ogro"));
             FrmMonstros->BtnListarClick();
             int linha = -1;
             for (int i = 0; i < FrmMonstros->Grid->rowCount(); ++i)
                 if (FrmMonstros->Grid->item(i, 1) && FrmMonstros->Grid->item(i, 1)->text() == QStringLiteral("Ogro"))
                     linha = i;
             ASSERT_GE(linha, 0);
             FrmMonstros->GridCellClick(1, linha);
             FrmMonstros->BtnMonPerClick();
             ASSERT_TRUE(FrmMonstros->TCFichas->currentWidget());
             EXPECT_EQ(FrmMonstros->TCFichas->currentWidget()->objectName(), QStringLiteral("TabChance"));
         }},
        {"características e defeitos", [] { VizinhosCampanha().CarDef(); }},
        {"guildas e organizações", [] { VizinhosCampanha().Guilda(); }},
        {"missões secundárias", [] { VizinhosCampanha().Quests(); }},
        {"missão nova",
         [] {
             VizinhosCampanha().Quests();
             ASSERT_TRUE(FrmQuests);
             FrmQuests->BtnAddClick();
             EXPECT_EQ(FrmQuests->TabControl->currentWidget(), FrmQuests->TabEdit);
         }},
        {"links dos jogadores", [] { Shell::Abridores().Quests(QStringLiteral("TabLinks")); }},
        {"organização aberta",
         [] {
             VizinhosCampanha().Guilda();
             ASSERT_TRUE(FrmGuilda);
             FrmGuilda->BtnNovoClick();
         }},
        {"rastreador", [] { VizinhosCampanha().INI(); }},
        // The spells page from the tracker's spells button, with its score fields.
        {"magias no rastreador",
         [] {
             ASSERT_TRUE(FrmINI);
             FrmINI->BtnMagiaClick();
             ASSERT_TRUE(FrmMagias);
             EXPECT_TRUE(FrmMagias->isVisible());
             FrmMagias->TShowTimer();
             EXPECT_TRUE(FrmMagias->LayAllCla->isVisible());
         }},
        // A spell opened from the tracker's page: the description, the checkbox bar.
        {"magia aberta",
         [] {
             ASSERT_TRUE(FrmINI);
             FrmINI->BtnMagiaClick();
             ASSERT_TRUE(FrmMagias);
             FrmMagias->TShowTimer();
             FrmMagias->CmbClasse->setCurrentText(QStringLiteral("Mago"));
             FrmMagias->CmbCIR->setCurrentText(QStringLiteral("1"));
             int linha = -1;
             for (int r = 1; r < FrmMagias->GridMAG->rowCount(); ++r)
                 if (FrmMagias->GridMAG->item(r, 4)
                     && FrmMagias->GridMAG->item(r, 4)->text() == QStringLiteral("Mísseis Mágicos"))
                     linha = r;
             ASSERT_GT(linha, 0) << "the wizard's first circle has no Mísseis Mágicos";
             FrmMagias->GridMAGCellClick(linha);
             EXPECT_TRUE(FrmMagias->LaySet->isVisible());
             EXPECT_TRUE(FrmMagias->Layout2->isVisible());
             EXPECT_TRUE(FrmMagias->LayAlvos->isVisible()); // a damage spell at range
         }},
        // The page viewer as the printed spellbook fills it, three pages.
        {"visualizador de páginas",
         [] {
             ASSERT_TRUE(TFrmMagias::Ligacoes().AbreWeb && TFrmMagias::Ligacoes().AddPage);
             TFrmMagias::Ligacoes().AbreWeb();
             for (int p = 1; p <= 3; ++p)
                 TFrmMagias::Ligacoes().AddPage(QStringLiteral("Página %1").arg(p),
                                                QStringLiteral("<p>Grimório</p>"), p);
         }},
        // A player's message beside the tracker.
        {"mensagens dos jogadores",
         [jogador] {
             VizinhosCampanha().INI();
             ASSERT_TRUE(FrmINI && FrmINI->canal);
             FrmINI->canal->Despachar({QStringLiteral("|MSG|Cuidado com a porta|"), TRemetente{jogador, false, true}});
             ASSERT_TRUE(FrmINI->FrmMensagens && FrmINI->FrmMensagens->isVisible());
         }},
        {"ações", [] { VizinhosCombate().Acoes(0); }},
        {"ações com uma ação escolhida",
         [] {
             VizinhosCombate().Acoes(0);
             // The chosen action's panel at its fullest: targets and the spoken message.
             AcoesUi::FrmAcoes->Detalhe->MostraAlvos(true);
             AcoesUi::FrmAcoes->Detalhe->MostraFala(true);
             AcoesUi::FrmAcoes->Detalhe->MostraPainel();
         }},
        {"bônus", [] { VizinhosCombate().Bonus(); }},
        {"fim do combate", [] { VizinhosCombate().XP_PO(); }},
        {"tesouros do combate",
         [] {
             VizinhosCombate().XP_PO();
             ASSERT_TRUE(FrmXP_PO);
             FrmXP_PO->BtnSemXPClick();
             ASSERT_TRUE(PainelTesouros::De(*FrmXP_PO));
         }},
        {"experiência da sessão", [] { VizinhosCombate().XP_SEC(); }},
        {"agenda", [] { Shell::Abridores().Agenda(QStringLiteral("Agenda Compartilhada")); }},
        {"agenda do grupo com compromisso",
         [] {
             VizinhosCampanha().Agenda(QStringLiteral("Agenda do Grupo"));
             ASSERT_TRUE(FrmAgenda);
             FrmAgenda->TMontaTimer();
             FrmAgenda->Edit1Click(3 * 24 + 20);
             EXPECT_TRUE(FrmAgenda->PAdd->isVisible());
         }},
        {"agenda com escala e dia marcado",
         [] {
             Shell::Abridores().Agenda(QStringLiteral("Agenda Compartilhada"));
             ASSERT_TRUE(FrmAgenda);
             FrmAgenda->TMontaTimer();
             FrmAgenda->EdSm01Click(3);
             EXPECT_TRUE(FrmAgenda->PSetar->isVisible());
             FrmAgenda->BtnFechaSetClick();
             FrmAgenda->Edit1Click(10);
             FrmAgenda->CmbPri->setCurrentText(QStringLiteral("Escala de Trabalho"));
             EXPECT_TRUE(FrmAgenda->PEscala->isVisible());
         }},
        {"histórico de XP",
         [] {
             VizinhosCombate().XP_SEC();
             ASSERT_TRUE(FrmXP_SEC);
             FrmXP_SEC->BtnHistClick();
             EXPECT_TRUE(FrmXP_SEC->PHisto->isVisible());
         }},
        {"dados", [] { TFrmFichas::Ligacoes().Rolagens(QStringLiteral("Ataque")); }},
        // The dice form's difficulty calculator, over the dice form.
        {"CD",
         [] {
             TFrmFichas::Ligacoes().Rolagens(QStringLiteral("Ataque"));
             ASSERT_TRUE(FrmRolagens);
             FrmRolagens->AbreCalculadoraCD(QString());
             QApplication::processEvents();
             for (QWidget *w : QApplication::topLevelWidgets())
                 if (w->inherits("TFrmCD") && w->isVisible()) {
                     // It sits over the dice form at its own size.
                     EXPECT_TRUE(FrmRolagens->frameGeometry().contains(w->frameGeometry().center()));
                     EXPECT_LT(w->width(), FrmRolagens->width());
                 }
         }},
        // A blow the sheet's dispatcher received from the master's copy.
        {"dano",
         [mestre] {
             Sessao().vRemetente = mestre;
             Sessao().vCallDano = QStringLiteral("|PDJ|ATQ|<ALV>Aria</ALV><ATC>Orc</ATC><RET>MST</RET><AC>25</AC>"
                                                 "<DN>12</DN><NM>Machado</NM><TP>C</TP><DDN>1d12(12)</DDN>");
             TFrmFichas::Ligacoes().jogo.Dano(false);
         }},
        // A test the master's dice form asked of the player.
        {"teste pedido pelo mestre",
         [mestre] {
             Sessao().vRemetente = mestre;
             Sessao().vCallDano = QStringLiteral("|TST|<TST>Teste de Ouvir</TST><CD>12</CD>");
             Sessao().CallingFormName = QStringLiteral("FrmFichas");
             Sessao().vAguardando = QStringLiteral("Teste de Ouvir");
             EXPECT_TRUE(TFrmFichas::Ligacoes().Teste(QStringLiteral("Teste de Ouvir"), QString(), 0, 12));
         }},
        // A message to a player, from the campaign's players page.
        {"envio",
         [jogador] {
             Shell::Abridores().Campanha();
             ASSERT_TRUE(FrmCampanha && FrmCampanha->Jogadores);
             TPainelJogadores *p = FrmCampanha->Jogadores;
             p->MontaConvites();
             int linha = -1;
             for (int l = 0; l < p->GridPlays->rowCount(); ++l)
                 if (p->GridPlays->item(l, TPainelJogadores::ScCID_USU)
                     && p->GridPlays->item(l, TPainelJogadores::ScCID_USU)->text() == jogador)
                     linha = l;
             ASSERT_GE(linha, 0) << "the player is not on the campaign's players page";
             p->GridPlays->setCurrentCell(linha, TPainelJogadores::ScCUsu);
             p->GridPlaysCellClick(TPainelJogadores::ScCUsu, linha);
             p->BtnMsgPDJ->click();
         }},
        {"estabilizar", [] { TFrmFichas::Ligacoes().TesteEstabilizar(); }},
        // The tabletop from the tracker: its wait panel mid-load, then loaded with the
        // tallest side panel (the scene editor) open, and with the player list.
        {"tabuleiro carregando", [] { ProgramaTabuleiro(3); }},
        {"tabuleiro com editor",
         [] {
             ProgramaTabuleiro(CarregaCena::Pronto);
             FrmVTT->CamadaEditor = 1;
             FrmVTT->PVisivel(FrmVTT->PENP);
         }},
        // The events editor with a trap chosen, then the trap's first question over the board.
        {"tabuleiro com armadilha no editor",
         [] {
             ProgramaTabuleiro(CarregaCena::Pronto);
             ProgramaArmadilha();
             EditorVTT::Editor(*FrmVTT)->BtnEventosClick();
             EventosVTT::GridEventosCellClick(*FrmVTT, 0);
         }},
        {"tabuleiro com pergunta",
         [] {
             ProgramaTabuleiro(CarregaCena::Pronto);
             ProgramaArmadilha();
             FrmVTT->Pecas().GetEventos(*FrmVTT);
             TNovoToken n;
             n.Nome = QStringLiteral("Aria");
             n.TPINI = QStringLiteral("PDJ_901");
             const int t = FrmVTT->CriaToken(n);
             EventosVTT::Fluxo().Inicia(0, t, 1);
             EventosVTT::Armadilha(*FrmVTT, 0, t);
             ASSERT_TRUE(FrmVTT->PPergunta->isVisible());
             // The whole question shows, not a scrolled slice of it.
             QApplication::processEvents();
             EXPECT_GE(FrmVTT->PPergunta->height(), 150);
             EXPECT_EQ(FrmVTT->PPergunta->verticalScrollBar()->maximum(), 0);
         }},
        {"tabuleiro com jogadores",
         [] {
             ProgramaTabuleiro(CarregaCena::Pronto);
             FrmVTT->PVisivel(FrmVTT->PGrupo);
             FrmVTT->GetPlays(QStringLiteral("S"));
         }},
        // The lights panel with a token row and a fixed light selected.
        {"tabuleiro com luzes",
         [] {
             ProgramaTabuleiro(CarregaCena::Pronto);
             Uteis::MemIniOp(Uteis::Doc::Vtt, QStringLiteral("G"), QStringLiteral("Luzes") + LuzVTT::Cena(),
                             QStringLiteral("FIXOS"), QStringLiteral("1<LUZ_0>6|1|2|2|</LUZ_0>"));
             PainelLuzVTT::BtnLuzPntClick(*FrmVTT);
             PainelLuzVTT::GridLuzesCellClick(*FrmVTT, 0);
         }},
        // The status panel with three players' presence rows.
        {"tabuleiro com status",
         [] {
             ProgramaTabuleiro(CarregaCena::Pronto);
             FrmVTT->PVisivel(FrmVTT->PStatus);
             FrmVTT->SetPLAY(QStringLiteral("901"), QStringLiteral("Aria da Floresta Antiga"), QStringLiteral("2"));
             FrmVTT->SetPLAY(QStringLiteral("902"), QStringLiteral("Bran"), QStringLiteral("1"));
             FrmVTT->SetPLAY(QStringLiteral("903"), QStringLiteral("<b>Cyr</b>"), QStringLiteral("0"));
         }},
        // The text editor opened over a text near the map's bottom-right corner.
        {"tabuleiro editando texto",
         [] {
             ProgramaTabuleiro(CarregaCena::Pronto);
             auto *t = new QGraphicsSimpleTextItem(QStringLiteral("Portão"), FrmVTT->Fundo());
             t->setPos(FrmVTT->Fundo()->rect().bottomRight() - QPointF(40, 20));
             FrmVTT->Itens().Registra(NomeQuadro::Texto(1), t);
             AlcasVTT::Editar(*FrmVTT, 1);
         }},
        // The scene configuration panel, and the alignment frame with its confirmation on the board.
        {"tabuleiro com configuração",
         [] {
             ProgramaTabuleiro(CarregaCena::Pronto);
             ZoomVTT::BtnConfigClick(*FrmVTT);
         }},
        {"tabuleiro ajustando a grade",
         [] {
             ProgramaTabuleiro(CarregaCena::Pronto);
             ZoomVTT::BtnConfigClick(*FrmVTT);
             FrmVTT->Config->BtnSetAjustClick();
             AlcasVTT::PosicionaAjust(*FrmVTT, 120, 80);
         }},
        // The scene library from the configuration panel's search, its edit panel open on an
        // entry of the master's; and the board's share panel offered after a save.
        {"biblioteca de cenas",
         [] {
             ProgramaTabuleiro(CarregaCena::Pronto);
             // Once for both themes: the name is unique.
             Uteis::ServerSaveIfAbsent(
                 QStringLiteral("comum"), QStringLiteral("cenas"), QStringLiteral("NOME = 'Taverna do Javali Dourado 00'"),
                 QStringLiteral("NOME,TIPO,WDT,HGT,GRD,DESCRICAO,LINK"),
                 QStringList{QStringLiteral("Taverna do Javali Dourado 00"), QStringLiteral("Tavernas"), QStringLiteral("1750"),
                             QStringLiteral("1400"), QStringLiteral("70"), QStringLiteral("Mesas e um balcão"),
                             QStringLiteral("https://imagens.exemplo/taverna.png")});
             ZoomVTT::BtnConfigClick(*FrmVTT);
             FrmVTT->Config->BtnBusca->click();
             ASSERT_TRUE(FrmCenas);
             FrmCenas->GrdBscCellClick(1);
             ASSERT_FALSE(FrmCenas->BtnEdit->isHidden());
             FrmCenas->BtnEdit->click();
         }},
        {"tabuleiro compartilhando cena",
         [] {
             ProgramaTabuleiro(CarregaCena::Pronto);
             ZoomVTT::BtnConfigClick(*FrmVTT);
             CompartilhaVTT::Abre(*FrmVTT, QStringLiteral("https://imagens.exemplo/mapas/floresta-escura.jpg"));
         }},
        // The roll log docked at the top right with its settings strip, then its font strip.
        {"tabuleiro com o log e seus ajustes",
         [] {
             ProgramaTabuleiro(CarregaCena::Pronto);
             if (FrmVTT->PLog->isHidden())
                 LogVTT::BtnLogsClick(*FrmVTT);
             LogVTT::BtnLogQClick(*FrmVTT);
         }},
        {"tabuleiro com o log e sua fonte",
         [] {
             ProgramaTabuleiro(CarregaCena::Pronto);
             if (FrmVTT->PLog->isHidden())
                 LogVTT::BtnLogsClick(*FrmVTT);
             LogVTT::BtnLogFClick(*FrmVTT);
         }},
        // Its expanded bar, and the board beside the tracker with its compact bar.
        {"tabuleiro expandido",
         [] {
             ProgramaTabuleiro(CarregaCena::Pronto);
             ZoomVTT::BtnExpClick(*FrmVTT);
         }},
        {"tabuleiro ao lado",
         [] {
             ProgramaTabuleiro(CarregaCena::Pronto);
             FrmVTT->move(0, 0);
             ZoomVTT::BtnResizeClick(*FrmVTT);
         }},
    };
}

TEST_F(ProgramaTelasTest, EveryFormOpensOnA1366x768ScreenWithEveryButtonInReach)
{
    const QString pasta = qEnvironmentVariable("TAVRO_CAPTURAS");
    for (int tema : {Temas::Medieval, Temas::Outline}) {
        SCOPED_TRACE(Temas::Nome(tema).toStdString());
        Iniciar(tema);
        for (const TAberturaPrograma &a : ProgramaAberturas(*mundo)) {
            SCOPED_TRACE(a.nome);
            a.abrir();
            // Forms that fill themselves on a zero timer have done so.
            QApplication::processEvents();
            QApplication::processEvents();
            int janelas = 0;
            // Waiting on one window runs events that may delete another.
            QList<QPointer<QWidget>> abertas;
            for (QWidget *w : QApplication::topLevelWidgets())
                abertas << w;
            for (const QPointer<QWidget> &w : abertas) {
                if (!w || !JanelaDoPrograma(w))
                    continue;
                ++janelas;
                // A form that lays itself out on a timer after it shows is judged once it has.
                QStringList falhas;
                // The failures left when it settles (or time runs out) are the verdict.
                (void)QTest::qWaitFor([&] {
                    if (!w)
                        return true;
                    falhas = ProgramaForaDeAlcanceEmCadaPagina(w);
                    if (!falhas.isEmpty()) {
                        // Offscreen, a window's pending resize events can wait for its first
                        // paint, which a real screen always gives it: paint it and look again.
                        (void)w->grab();
                        falhas = ProgramaForaDeAlcanceEmCadaPagina(w);
                    }
                    return falhas.isEmpty();
                }, 10000);
                if (!w)
                    continue;
                EXPECT_TRUE(falhas.isEmpty()) << w->objectName().toStdString() << ":\n  "
                                              << falhas.join(QStringLiteral("\n  ")).toStdString();
                // TAVRO_CAPTURAS=<folder> keeps what was checked, to be looked at.
                if (!pasta.isEmpty())
                    w->grab().save(QStringLiteral("%1/%2-%3-%4.png")
                                       .arg(pasta, Temas::Nome(tema), QString::fromUtf8(a.nome), w->objectName()));
            }
            EXPECT_GT(janelas, 0) << "nothing opened";
            for (QWidget *w : QApplication::topLevelWidgets())
                w->hide();
            QApplication::processEvents();
        }
        Encerrar();
    }
}

// The strip's icons, left to right, as a page shows them: its close and size buttons and
// every entry on show (one name for the expand/reduce pair, which share a place).
QStringList ProgramaOrdemDaFaixa(QWidget *pagina)
{
    QStringList ordem;
    auto *faixa = pagina ? pagina->findChild<QScrollArea *>(QStringLiteral("ListBox1")) : nullptr;
    if (!faixa || !faixa->widget())
        return ordem;
    QWidget *itens = faixa->widget();
    QList<QToolButton *> botoes;
    for (QToolButton *b : itens->findChildren<QToolButton *>())
        if (b->isVisibleTo(pagina))
            botoes << b;
    std::sort(botoes.begin(), botoes.end(), [itens](QToolButton *a, QToolButton *b) {
        return a->mapTo(itens, QPoint(0, 0)).x() < b->mapTo(itens, QPoint(0, 0)).x();
    });
    for (QToolButton *b : botoes)
        ordem << (b->objectName() == QLatin1String("BtnRedz") ? QStringLiteral("BtnExp") : b->objectName());
    ordem.removeDuplicates();
    return ordem;
}

// Turning from page to page, an icon the pages share never moves before or after another:
// the dice and the end of the turn sit after the spells, before the tabletop, everywhere.
TEST_F(ProgramaTelasTest, TheCharacterStripShowsItsIconsInOneOrderOnEveryPage)
{
    Iniciar(Temas::Outline);
    for (const TAberturaPrograma &a : ProgramaAberturas(*mundo))
        if (QByteArray(a.nome) == "personagem")
            a.abrir();
    ASSERT_TRUE(FrmCamPer);
    struct TPaginaFaixa {
        const char *nome;
        std::function<void()> abrir;
        std::function<QWidget *()> pagina;
    };
    const auto entrada = [](void (TFrmCamPer::*clique)()) {
        return [clique] {
            FrmCamPer->show();
            Sessao().FormReady = true;
            (FrmCamPer->*clique)();
        };
    };
    const QList<TPaginaFaixa> paginas = {
        {"janela", [] { FrmCamPer->show(); FrmCamPer->Habilita(); }, [] { return static_cast<QWidget *>(FrmCamPer); }},
        {"características", entrada(&TFrmCamPer::BtnTPERClick), [] { return static_cast<QWidget *>(FrmPersona); }},
        {"níveis", entrada(&TFrmCamPer::BtnTNIVClick), [] { return static_cast<QWidget *>(FrmNiveis); }},
        {"itens", entrada(&TFrmCamPer::BtnTITMClick), [] { return static_cast<QWidget *>(FrmItens); }},
        {"ficha", entrada(&TFrmCamPer::BtnTFICClick), [] { return static_cast<QWidget *>(FrmFichas); }},
        {"formas", entrada(&TFrmCamPer::BtnTFRMClick), [] { return static_cast<QWidget *>(FrmFormas); }},
        {"aliados", entrada(&TFrmCamPer::BtnTPETClick), [] { return static_cast<QWidget *>(FrmAliados); }},
        {"ações", entrada(&TFrmCamPer::BtnTACTClick), [] { return static_cast<QWidget *>(AcoesUi::FrmAcoes); }},
        {"magias", entrada(&TFrmCamPer::BtnTMAGClick), [] { return static_cast<QWidget *>(FrmMagias); }},
    };
    QMap<QString, QStringList> ordens;
    for (const TPaginaFaixa &p : paginas) {
        SCOPED_TRACE(p.nome);
        p.abrir();
        QStringList ordem;
        // Each page sets its strip up on its own timers: judged once it shows its entries.
        (void)QTest::qWaitFor([&] {
            ordem = ProgramaOrdemDaFaixa(p.pagina());
            return ordem.size() > 4;
        }, 20000);
        EXPECT_GT(ordem.size(), 4) << ordem.join(' ').toStdString();
        ordens[QString::fromUtf8(p.nome)] = ordem;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != FrmCamPer)
                w->hide();
        QApplication::processEvents();
    }
    // Every two icons two pages both show stand in the same order on both.
    for (auto a = ordens.cbegin(); a != ordens.cend(); ++a)
        for (auto b = std::next(a); b != ordens.cend(); ++b) {
            QStringList comuns;
            for (const QString &n : a.value())
                if (b.value().contains(n))
                    comuns << n;
            QStringList emB;
            for (const QString &n : b.value())
                if (comuns.contains(n))
                    emB << n;
            EXPECT_EQ(comuns, emB) << a.key().toStdString() << ": " << a.value().join(' ').toStdString() << "\n"
                                   << b.key().toStdString() << ": " << b.value().join(' ').toStdString();
        }
    // The pages that roll show the dice.
    for (const char *p : {"ficha", "formas", "aliados", "ações", "magias"})
        EXPECT_TRUE(ordens.value(QString::fromUtf8(p)).contains(QStringLiteral("BtnRola"))) << p;
    Encerrar();
}

}
