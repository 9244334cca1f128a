// The allies page offscreen with recording links on a scratch rules database: the staged
// first show and its introduction, later shows, the campaign-only items, the end-turn
// item, the board refusal, the refresh button, the pending sheet request, the pollers'
// pace, the compact and expanded sizes, and the kind buttons with their favourites.
#include "Aparencia.h"
#include "BancoMemoria.h"
#include "Campos.h"
#include "EstadoPersonagem.h"
#include "EtapasMontagem.h"
#include "FimTurno.h"
#include "FrmAliados.h"
#include "FrmFichas.h"
#include "Guia.h"
#include "GuiaPersonagem.h"
#include "PaginaLeitura.h"
#include "RepositorioAtivos.h"
#include "Sessao.h"
#include "Stores.h"
#include "Temas.h"
#include "Trace.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

namespace aliados_pagina_teste {
namespace {

QStringList itensAliados(const QComboBox *c)
{
    QStringList r;
    for (int i = 0; i < c->count(); ++i)
        r << c->itemText(i);
    return r;
}

// Active effects kept in memory, the master fixed: the build touches no server.
class AtivosAliadosPagina : public IRepositorioAtivos {
public:
    QList<TLinhaAtivo> DaAcao(const QString &, int, qint64) override { return {}; }
    bool InsereSeAusente(const TLinhaAtivo &) override { return true; }
    void ApagaAcao(const QString &, int, qint64) override {}
    void ApagaLinhas(const QList<qint64> &, const QString &, qint64) override {}
    QList<TLinhaAtivo> DoDono(const QString &, qint64, bool) override { return {}; }
    QList<TLinhaAtivo> Todas(const QString &) override { return {}; }
    QList<TLinhaAtivo> DaAcaoOuOrigem(const QString &, int, const QString &) override { return {}; }
    QString Resumo(qint64) override { return {}; }
    void GravaResumoPV(qint64, const QString &, int) override {}
};

class MestreAliadosPagina : public IMestreAliado {
public:
    TMestreAliado Mestre() override
    {
        TMestreAliado m;
        m.idPersonagem = QStringLiteral("7");
        m.nivel = 3;
        m.classes = {{QStringLiteral("4"), 3, QStringLiteral("D"), 3}};
        return m;
    }
};

class Aliados : public ::testing::Test {
protected:
    std::unique_ptr<BancoMemoria> banco = std::make_unique<BancoMemoria>();
    QStringList passos, alertas, erros;
    QList<int> navegados, retornos;
    QMap<QString, QString> ficha;   // "secao/chave" -> value
    QString turno, vttAberto = "False";
    int despachos = 0;
    TFrmAliados *f = nullptr;
    AtivosAliadosPagina ativos;
    MestreAliadosPagina mestreAliado;

    void SetUp() override
    {
        QFile schema(QStringLiteral(TAVRO_SOURCE_DIR "/data/schema.sql"));
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
        ASSERT_TRUE(banco->ExecDD(QString::fromUtf8(schema.readAll())));
        ASSERT_TRUE(banco->ExecDD(QStringLiteral(R"(
insert into forma (ID, NOME, GUIA, BUSCA, ID_TAL, ID_FON) values
  (1,'Controlar Animais','Controle','TIPO = ''Animal'' and QTD_DV <= :DV',NULL,1),
  (2,'Companheiro Animal','Companheiro',NULL,NULL,1);
insert into animal (ID, TIPO_FAMILIAR, NIVEL_FAMILIAR, TIPO_MONT) values (1,'Comum',1,NULL), (2,'Comum',1,'Com');
insert into monstro (ID, MONSTRO, TIPO, TAMANHO, QTD_DV, ID_FON, BUSCA) values
  (1,'Gato','Animal','Miúdo',1,1,'gato'), (2,'Cavalo','Animal','Grande',3,1,'cavalo'),
  (3,'Ogro','Gigante','Grande',4,1,'ogro');
)")));
        Sessao() = TSessao{};
        TSessao &s = Sessao();
        s.vTema = Temas::Outline;
        s.vID_PER = "7";
        s.vID_CMP = "3";
        s.vPDJ = true;
        EstadoPersonagem() = TEstadoPersonagem{};
        EstadoPersonagem().PerNome = "Aria";
        EstadoAliado() = TEstadoAliado{};

        TLigacoesAliados &l = TFrmAliados::Ligacoes();
        l = TLigacoesAliados{};
        l.Navega = [this](int e, QWidget *) { navegados << e; };
        l.Alerta = [this](const QString &t) { alertas << t; };
        l.Erro = [this](const QString &t) { erros << t; };
        l.Retornos = [this](int ms) { retornos << ms; };
        l.ParaRetornoFicha = [this] { passos << "ParaRetorno"; };
        l.DespachaFicha = [this] { ++despachos; };
        l.Turno = [this] { return turno; };
        l.VTTAberto = [this] { return vttAberto; };
        l.VTTNaFrente = [] { return false; };
        l.AbreVTT = [this] { passos << "AbreVTT"; };
        l.LeFicha = [this](const QString &secao, const QString &chave) { return ficha.value(secao + '/' + chave); };
        l.FontesCampanha = [] { return QString(); };
        f = new TFrmAliados;
        f->MontaCom(&mestreAliado, &ativos);
        f->mestre = [] {
            ::Aliados::TMestreCandidatos m;
            m.talentos = "192";
            m.arcano = 3;
            m.classes = {{"4", 3, "", 0}};
            m.circuloDivino = 2;
            return m;
        };
    }
    void TearDown() override
    {
        delete f;
        TFrmAliados::Ligacoes() = TFrmAliados::LigacoesPadrao();
        Aparencia::DefinirAreaUtil(QRect());
        EstadoAliado() = TEstadoAliado{};
        EstadoPersonagem() = TEstadoPersonagem{};
        Sessao() = TSessao{};
    }

    // The set-up's ticks until the timer stops asking for more, with the statuses seen.
    QStringList monta()
    {
        QStringList status{f->lblStatus->text()};
        for (int i = 0; i < 6 && f->TShow->isActive(); ++i) {
            f->TShowTimer();
            if (status.last() != f->lblStatus->text())
                status << f->lblStatus->text();
        }
        return status;
    }
};

TEST_F(Aliados, FirstShowPassesItsStatusesAndShowsTheIntroductionLaterShowsRebuildOnly)
{
    f->show();
    EXPECT_TRUE(f->PAguarde->isVisible());
    EXPECT_EQ(monta(), (QStringList{"Montando", "Ajustando Tamanhos"}));
    EXPECT_FALSE(f->PAguarde->isVisible());
    EXPECT_TRUE(f->WBAliados->isVisible());
    const QString pagina = f->WBAliados->toPlainText();
    EXPECT_TRUE(pagina.contains("Diversas classes se beneficiam de aliados específicos")) << pagina.toStdString();
    EXPECT_TRUE(pagina.contains("é possível salvar as estatísticas de apenas um de cada modelo."));
    EXPECT_TRUE(pagina.contains("A critério do mestre estes podem ser incluídos no bloco das iniciativas"));
    EXPECT_TRUE(Sessao().FormReady);
    EXPECT_EQ(Sessao().CallingFormName, "FrmAliados");
    EXPECT_EQ(Sessao().OrgPDJ, "Aliados");
    EXPECT_EQ(retornos, QList<int>{EtapasMontagem::RetornoNormal});

    // Leaving slows both pollers; the next show runs stage 4 alone and restores them.
    retornos.clear();
    f->Entrada(Guia::TNIV);
    EXPECT_EQ(navegados, QList<int>{Guia::TNIV});
    f->hide();
    f->show();
    EXPECT_FALSE(f->PAguarde->isVisible());
    EXPECT_EQ(f->estagio, 4);
    f->TShowTimer();
    EXPECT_FALSE(f->TShow->isActive());
    EXPECT_EQ(retornos, (QList<int>{EtapasMontagem::RetornoLento, EtapasMontagem::RetornoNormal}));
}

TEST_F(Aliados, CampaignItemsAndTheEndTurnItem)
{
    Sessao().vID_CMP = "0";
    f->show();
    monta();
    EXPECT_TRUE(f->LayGuia->BoxTop[Guia::VTT]->isHidden());
    EXPECT_TRUE(f->LayGuia->BoxTop[Guia::TCMP]->isHidden());
    EXPECT_TRUE(f->BoxMid03->isHidden());

    EstadoAliado().chave = "Fam_12_7";
    struct Caso {
        const char *turno;
        bool mostra;
    } casos[] = {{"Fam_12_7", true}, {"ALI_Fam_12_7", true}, {"PDJ_7", false}, {"", false}, {"Fam_12_70", false}};
    for (const Caso &c : casos) {
        turno = c.turno;
        f->MostraFimTurno();
        EXPECT_EQ(!f->LayGuia->BoxTurno[1]->isHidden(), c.mostra) << c.turno;
    }
    EstadoAliado().chave.clear();
    turno = "ALI_";
    f->MostraFimTurno();
    EXPECT_TRUE(f->LayGuia->BoxTurno[1]->isHidden());
}

TEST_F(Aliados, BoardRefusalAndPendingSheetRequests)
{
    f->show();
    monta();
    f->BtnVTTClick();
    EXPECT_EQ(erros, QStringList{"O VTT não está Liberado pelo Mestre!\rO Mestre deverá convidar quando estiver pronto."});
    vttAberto = "True";
    f->BtnVTTClick();
    EXPECT_EQ(passos, QStringList{"AbreVTT"});

    // While the character is opening, the sheet opens first and the target after it.
    struct Caso {
        void (TFrmAliados::*botao)();
        const char *pagina;
    } casos[] = {{&TFrmAliados::BtnTACTClick, "ACOES"}, {&TFrmAliados::BtnTMAGClick, "MAGIAS"},
                 {&TFrmAliados::BtnVTTClick, "VTT"}};
    Sessao().vFichaPendente = true;
    for (const Caso &c : casos) {
        navegados.clear();
        Sessao().vPaginaFicha.clear();
        (f->*c.botao)();
        EXPECT_EQ(navegados, QList<int>{Guia::TFIC}) << c.pagina;
        EXPECT_EQ(Sessao().vPaginaFicha, c.pagina);
        EXPECT_EQ(Sessao().vPaginaPer, "7");
    }
}

TEST_F(Aliados, ActionsButtonShowsTheActionsFormForTheAlly)
{
    QWidget acoes;
    QWidget *mostrado = nullptr;
    TFrmAliados::Ligacoes().Acoes = [&] { return &acoes; };
    TFrmAliados::Ligacoes().Mostra = [&](QWidget *w) { mostrado = w; };
    f->show();
    monta();
    retornos.clear();
    Sessao().CallingFormName = "FrmFichas";
    f->BtnTACTClick();
    EXPECT_EQ(mostrado, &acoes);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(Sessao().CallingFormName, "FrmAliados");
    EXPECT_EQ(Sessao().OrgPDJ, "Aliados");
    EXPECT_FALSE(Sessao().FormReady);
    EXPECT_EQ(retornos, QList<int>{EtapasMontagem::RetornoLento});
    // The spells page is not there (only a page built alone lacks it): the log names it.
    f->show();
    f->TShowTimer();
    Uteis::ErrorBuffer().clear();
    f->BtnTMAGClick();
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join('\n').toStdString();
    EXPECT_TRUE(Uteis::ErrorBuffer().contains(QStringLiteral("Ligação ausente: A página de magias")));
}

TEST_F(Aliados, RefreshListsRaisedFlagsClearsThemPollsOnceAndSaysNothingWhenAllIsWell)
{
    f->show();
    monta();
    TSessao &s = Sessao();
    s.Crinado = true;
    s.FormReady = false;
    s.vMontando = true;
    s.vCallDano = "|DANO|";
    s.vPDJ = false;
    s.vMestre = true;
    f->BtnRefreshClick();
    EXPECT_EQ(erros, QStringList{"Erro detectado:\rCrinado =  True\rShowForm = False\rvMontando = True\rvCallDano = "
                                 "|DANO|\rvPDJ = False\rvMestre = True"});
    EXPECT_FALSE(s.Crinado);
    EXPECT_TRUE(s.FormReady);
    EXPECT_FALSE(s.vMontando);
    EXPECT_TRUE(s.vCallDano.isEmpty());
    EXPECT_EQ(despachos, 1);
    EXPECT_EQ(passos, QStringList{"ParaRetorno"});

    erros.clear();
    s.vPDJ = true;
    s.vMestre = false;
    f->BtnRefreshClick();
    EXPECT_TRUE(erros.isEmpty());
    EXPECT_EQ(despachos, 2);
}

// Compact, the kind buttons are squares that grow with the form and show their caption's first
// word; expanded, they are wider and show the whole caption; the guide offers the other mode.
TEST_F(Aliados, CompactAndExpandedKindButtons)
{
    f->show();
    monta();
    int menor = 0;
    for (int largura : {1000, 1366, 2000}) {
        SCOPED_TRACE(largura);
        f->resize(largura, 700);
        f->BtnRedzClick();
        EXPECT_FALSE(f->LayGuia->BtnExp->isHidden());
        EXPECT_GE(f->BoxMid[0]->width(), menor) << "a wider form never shrinks them";
        menor = f->BoxMid[0]->width();
        for (int i = 0; i < 5; ++i) {
            const QString legenda = f->BtnKind[i]->toolTip();
            EXPECT_EQ(f->BoxMid[i]->size(), QSize(menor, menor)) << legenda.toStdString();
            const QString texto = QString(f->BtnKind[i]->text()).remove(QChar(0x2026));
            EXPECT_FALSE(texto.isEmpty()) << legenda.toStdString();
            EXPECT_TRUE(legenda.section(QLatin1Char(' '), 0, 0).startsWith(texto)) << texto.toStdString();
        }
        EXPECT_EQ(f->BoxMid03->size(), f->BoxMid[0]->size());
    }
    f->resize(1000, 700);
    f->BtnRedzClick();
    const QSize compacto = f->BoxMid[0]->size();
    f->BtnExpClick();
    EXPECT_TRUE(f->LayGuia->BtnExp->isHidden());
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(f->BtnKind[i]->toolTip().toStdString());
        EXPECT_EQ(f->BtnKind[i]->text(), f->BtnKind[i]->toolTip());
        EXPECT_GT(f->BoxMid[i]->width(), f->BoxMid[i]->height());
        EXPECT_GT(f->BoxMid[i]->width(), compacto.width());
    }
    EXPECT_EQ(f->BoxMid03->size(), f->BoxMid[0]->size());
    // Expanded on a narrow form the kind strip overflows: room for its scroll bar. The strip
    // scrolls by itself; the page does not scroll sideways.
    f->resize(600, 600);
    f->BtnExpClick();
    QApplication::processEvents();
    f->BtnExpClick();
    const int b = std::min((600 - 70) / 13, 70);
    EXPECT_EQ(f->LayFormas->height(), b + 5);
    QApplication::processEvents();
    auto *pagina = f->findChild<QScrollArea *>(QStringLiteral("LayConteudoRolagem"));
    ASSERT_TRUE(pagina);
    EXPECT_FALSE(pagina->horizontalScrollBar()->isVisibleTo(f));
    f->BtnRedzClick();
    QApplication::processEvents();
    f->BtnRedzClick();
    EXPECT_EQ(f->LayFormas->height(), std::min((600 - 70) / 15, 70));
}

TEST_F(Aliados, KindButtonsFavouritesAndCandidates)
{
    f->show();
    monta();
    // The familiar: "Familiar Comum" alone for feat 192, selected as the first entry.
    f->BtnKind[3]->click();
    EXPECT_EQ(f->tipoAliado, "Familiar");
    EXPECT_EQ(itensAliados(f->CmbLista), QStringList{"Familiar Comum"});
    EXPECT_EQ(f->CmbLista->currentText(), "Familiar Comum");
    EXPECT_EQ(itensAliados(f->CmbCria), (QStringList{"Nenhum", "Cavalo", "Gato"}));
    EXPECT_EQ(f->CmbCria->currentIndex(), -1);
    EXPECT_TRUE(f->RecMod->isHidden());

    // No "Animal" favourite: the kind becomes "Controle" and its favourite is selected.
    ficha["PetFavorito/Controle"] = "Controlar Animais";
    f->BtnKind[0]->click();
    EXPECT_EQ(f->tipoAliado, "Controle");
    EXPECT_EQ(f->CmbLista->currentText(), "Controlar Animais");
    EXPECT_EQ(itensAliados(f->CmbCria), QStringList{"Gato"});   // divine circle 2

    // The saved pet favourite is selected again, with its box and saved creature.
    ficha["PetFavorito/Animal"] = "Animal_de_Estimação";
    ficha["Animal/AllCri"] = "True";
    ficha["Animal_de_Estimação/Raça"] = "Ogro";
    f->BtnKind[0]->click();
    EXPECT_EQ(f->CmbLista->currentText(), "Animal de Estimação");
    EXPECT_TRUE(f->ChkAllCri->isChecked());
    EXPECT_EQ(f->fonteAliado, "Animal_de_Estimação");
    EXPECT_EQ(f->tipoAliado, "Animal");
    EXPECT_EQ(itensAliados(f->CmbCria), (QStringList{"Cavalo", "Gato", "Ogro"}));
    EXPECT_EQ(f->CmbCria->currentText(), "Ogro");
    // Unticking the box lists the animals again.
    EXPECT_TRUE(Sessao().FormReady);
    EXPECT_FALSE(Sessao().vMontando);
    EXPECT_FALSE(Sessao().Crinado);
    Uteis::ErrorBuffer().clear();
    f->ChkAllCri->setChecked(false);
    EXPECT_EQ(itensAliados(f->CmbCria), (QStringList{"Cavalo", "Gato"})) << Uteis::ErrorBuffer().toStdString();

    // The companion without a favourite: "Companheiro Animal", L 3 (none of these ids).
    f->BtnKind[1]->click();
    EXPECT_EQ(f->CmbLista->currentText(), "Companheiro Animal");
    EXPECT_EQ(itensAliados(f->CmbCria), QStringList{"Nenhum"});
    // The summons without a favourite: nothing selected.
    f->BtnKind[2]->click();
    EXPECT_EQ(f->CmbLista->currentIndex(), -1);
    EXPECT_EQ(f->tipoAliado, "Invocação");
    // Nor does the creature or page of the kind pressed before stay: neither after the
    // summons nor after "Animais ou Controles" with no pet and no control favourite.
    EXPECT_EQ(f->CmbCria->count(), 0);
    f->BtnKind[3]->click();
    f->CmbCria->setCurrentIndex(f->CmbCria->findText("Gato"));
    ASSERT_TRUE(f->WBAliados->toPlainText().contains("Gato")) << f->WBAliados->toPlainText().toStdString();
    ficha.remove("PetFavorito/Animal");
    ficha.remove("PetFavorito/Controle");
    f->BtnKind[0]->click();
    EXPECT_EQ(f->CmbLista->currentIndex(), -1);
    EXPECT_EQ(f->CmbCria->count(), 0);
    EXPECT_EQ(f->CmbCria->currentIndex(), -1);
    EXPECT_TRUE(f->WBAliados->toPlainText().trimmed().isEmpty()) << f->WBAliados->toPlainText().toStdString();
}

}
}

namespace aliados_pagina_teste {
namespace {

TEST_F(Aliados, ChoosingACreatureLoadsItsHitDiceAndBuildsNenhumClears)
{
    ASSERT_TRUE(banco->ExecDD(QStringLiteral(R"(
insert into tipo (ID, NOME, DV, BBA, FORT, REF, VON, ARM_LEV) values (2,'Animal','d8',15,12,12,0,'NAO');
update monstro set PROG1_A = '3', PROG2_A = '4', FORCA = 3, DESTREZA = 15, CONSTITUICAO = 10, INTELIGENCIA = 2,
                   SABEDORIA = 12, CARISMA = 7 where ID = 1;
)")));
    f->show();
    monta();
    f->BtnKind[3]->click();
    ASSERT_EQ(f->CmbCria->findText("Gato"), 2);
    f->CmbCria->setCurrentIndex(2);
    EXPECT_EQ(itensAliados(f->CmbDV), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(f->CmbDV->currentText(), "1");
    EXPECT_EQ(f->EdtAtr[1]->text(), "15");
    EXPECT_EQ(itensAliados(f->CmbNTal), QStringList{"1"});
    EXPECT_FALSE(f->LaySalvar->isHidden());
    EXPECT_FALSE(Sessao().vMontando);
    EXPECT_EQ(f->Monta().entrada.registro.value("MONSTRO"), "Gato");
    EXPECT_EQ(f->Monta().entrada.tipo, "Familiar");
    EXPECT_EQ(EstadoAliado().chave, ChaveAliado("Familiar", "1", "7"));

    // Hit points typed in their field: the value with the maximum and nothing marked; the
    // shown "current/maximum" can be edited key by key; an emptied field is refused beside
    // it and the points stay.
    const QString maximo = f->EdtPV->text().section('/', 1);
    ASSERT_TRUE(f->EdtPV->text().contains('/')) << f->EdtPV->text().toStdString();
    f->EdtPV->setFocus();
    f->EdtPV->selectAll();
    QTest::keyClicks(f->EdtPV, "3");
    QTest::keyClick(f->EdtPV, Qt::Key_Return);
    EXPECT_EQ(f->EdtPV->text(), "3/" + maximo);
    EXPECT_EQ(Campos::Motivo(f->EdtPV), "");
    QTest::keyClick(f->EdtPV, Qt::Key_End);
    QTest::keyClick(f->EdtPV, Qt::Key_Backspace);
    EXPECT_EQ(f->EdtPV->text(), ("3/" + maximo).chopped(1));
    f->EdtPV->clear();
    QTest::keyClick(f->EdtPV, Qt::Key_Return);
    EXPECT_EQ(Campos::Motivo(f->EdtPV), QString::fromUtf8(PontosVidaAliado::Invalido));
    EXPECT_EQ(Uteis::MemIniOp(Uteis::Doc::Ficha, "L", f->fonteAliado, "PV"), "3/" + maximo);

    // Four hit dice: one ability point, to the odd highest score, and a second feat slot.
    f->CmbDV->setCurrentIndex(3);
    EXPECT_EQ(f->EdtAtr[1]->text(), "16");
    EXPECT_EQ(itensAliados(f->CmbNTal), (QStringList{"1", "2"}));
    EXPECT_FALSE(Sessao().vMontando);

    // A mindless creature (no Intelligence) takes no skills or feats.
    EXPECT_TRUE(f->LayPRC->isEnabled());
    f->CmbCria->setCurrentIndex(f->CmbCria->findText("Cavalo"));
    EXPECT_FALSE(f->LayPRC->isEnabled());
    EXPECT_FALSE(f->LayTAL->isEnabled());

    // "Nenhum": the creature is cleared without a build.
    EstadoAliado().chave = "antes";
    f->CmbCria->setCurrentIndex(0);
    EXPECT_TRUE(f->Monta().entrada.registro.isEmpty());
    EXPECT_EQ(EstadoAliado().chave, "antes");
    EXPECT_EQ(f->CmbDV->count(), 0);
    EXPECT_FALSE(Sessao().vMontando);
}

}
}

namespace aliados_pagina_teste {
namespace {

// The sheet store's names: blanks as "_", as the store writes them.
QString nomeFichaAliados(QString s) { return s.trimmed().replace(QLatin1Char(' '), QLatin1Char('_')); }

// A familiar tuned (name, armour the creature wears, a skill's ranks, a feat), saved, put
// back when its creature is chosen again, refused by the server, and made current by name
// from another kind.
TEST_F(Aliados, TunedAllyIsSavedRestoredAndRecoveredByName)
{
    ASSERT_TRUE(banco->ExecDD(QStringLiteral(R"(
insert into tipo (ID, NOME, DV, BBA, FORT, REF, VON, ARM_LEV) values (2,'Animal','d8',15,12,12,0,'SIM');
update monstro set PROG1_A = '3', PROG2_A = '4', FORCA = 3, DESTREZA = 15, CONSTITUICAO = 10, INTELIGENCIA = 2,
                   SABEDORIA = 12, CARISMA = 7 where ID = 1;
insert into pericias (ID, PERICIA, ATRIBUTO, SEM_GRAD) values (29,'Esconder-se','DES',1), (43,'Ouvir','SAB',1);
insert into talento (ID, TALENTO, TIPO, ID_FON) values (40,'Rastrear','Geral',1), (41,'Vigor','Geral',9);
insert into item (ID, ITEM, CLASSIFICACAO) values (9,'Couro','Armadura Leve'), (10,'Adaga','Arma Simples');
insert into monstro_item (ID, ID_ITEM, ID_MON, BONUS) values (1,10,1,NULL), (2,9,1,2);
insert into monstro_prc (ID, ID_MON, ID_PRC, GRADUACAO, BONUS, TIPO) values (1,1,43,3,NULL,NULL);
)")));
    TLigacoesAliados &l = TFrmAliados::Ligacoes();
    QStringList oks, aliados;
    QString recusa;
    int fichasGravadas = 0;
    l.LeFicha = [this](const QString &secao, const QString &chave) {
        return ficha.value(nomeFichaAliados(secao) + '/' + nomeFichaAliados(chave));
    };
    l.GravaChave = [this](const QString &op, const QString &secao, const QString &chave, const QString &valor) {
        const QString k = nomeFichaAliados(secao) + '/' + nomeFichaAliados(chave);
        if (op == "D")
            ficha.remove(k);
        else
            ficha[k] = valor;
    };
    l.GravaFicha = [&] {
        ++fichasGravadas;
        return true;
    };
    QMap<QString, QString> iniciativas;
    l.GravaAliados = [&](const QString &chave, const QString &resumo, const QString &antiga) {
        if (!recusa.isEmpty())
            return recusa;
        aliados << chave + '|' + antiga;
        iniciativas[chave] = resumo;
        return QString();
    };
    l.LeIniciativas = [&](const QString &, const QString &chave) { return iniciativas.value(chave); };
    l.OK = [&](const QString &t) { oks << t; };

    f->show();
    monta();
    EXPECT_EQ(itensAliados(f->CmbPRC).size(), 51);
    EXPECT_EQ(itensAliados(f->CmbTAL), QStringList{"Rastrear"});   // a general feat of the core books
    f->BtnKind[3]->click();
    f->CmbCria->setCurrentIndex(f->CmbCria->findText("Gato"));
    // The armour it wears, not the dagger listed before it.
    EXPECT_EQ(f->CmbARD->currentText(), "Couro");
    EXPECT_EQ(f->CmbARDBON->currentText(), "+2");
    EXPECT_TRUE(f->LayPRC->isEnabled());
    EXPECT_TRUE(f->WBAliados->toPlainText().contains("Gato")) << f->WBAliados->toPlainText().toStdString();

    f->EdtNome->setText("Rex, o \"gato\"");
    f->EdtNomeChange();
    EXPECT_EQ(f->EdtNome->text(), "Rex o gato");
    f->EdtNome->setText("Rex");
    f->EdtNomeChange();
    // The catalogue's ranks in Ouvir, which the player takes away.
    EXPECT_EQ(f->Pericias()->value(43).value(3), "3");
    f->CmbPRC->setCurrentIndex(f->CmbPRC->findText("Ouvir"));
    EXPECT_EQ(f->EdtGrd->text(), "3");
    f->EdtGrd->clear();
    f->EdtGrdChange();
    f->CmbPRC->setCurrentIndex(f->CmbPRC->findText("Esconder-se"));
    f->EdtGrd->setText("4");
    f->EdtGrdChange();
    EXPECT_EQ(f->Pericias()->value(29).value(3), "4");
    EXPECT_TRUE(f->LbPrc->text().startsWith("(4/")) << f->LbPrc->text().toStdString();
    f->CmbNTal->setCurrentIndex(0);
    f->CmbTAL->setCurrentIndex(f->CmbTAL->findText("Rastrear"));
    EXPECT_EQ(f->Monta().entrada.talentos.value(0).value(0), "40");
    EXPECT_FALSE(Sessao().vMontando);
    // The type box is as wide as the feat list while it is edited.
    f->EdtTalTpEnter();
    EXPECT_EQ(f->EdtTalTp->width(), std::max(120, f->CmbTAL->width()));
    f->EdtTalTpExit();
    EXPECT_EQ(f->EdtTalTp->width(), 120);

    const QString chave = ChaveAliado("Familiar", "1", "7");
    f->BtnSalvar->click();
    EXPECT_EQ(oks, QStringList{"Criatura Favoritada!"});
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    EXPECT_EQ(fichasGravadas, 1);
    EXPECT_EQ(aliados, QStringList{chave + '|'});
    EXPECT_EQ(ficha.value("PetFavorito/Familiar"), "Familiar Comum");
    EXPECT_EQ(ficha.value("Familiar_Comum/vTPINI"), chave);
    EXPECT_EQ(ficha.value("Familiar_Comum/Nome"), "Rex");
    EXPECT_EQ(ficha.value("Familiar_Comum/ARD"), "Couro|2");
    EXPECT_EQ(ficha.value("Familiar_Comum/PRC_29"), "<GRAD>4</GRAD><TIPO></TIPO><BONUS></BONUS>");
    EXPECT_TRUE(ficha.value("Familiar_Comum/TAL_0").startsWith("<ID>40</ID><TALENTO>Rastrear</TALENTO>"));
    EXPECT_EQ(ficha.value("Imprimir/Familiar"), EstadoAliado().resumoImpressao);
    EXPECT_TRUE(f->BtnSalvar->isVisible() && f->BtnSalvar->isEnabled());

    // Chosen again: the saved tuning, not the catalogue's.
    f->CmbCria->setCurrentIndex(0);
    EXPECT_EQ(f->EdtNome->text(), "");
    f->CmbCria->setCurrentIndex(f->CmbCria->findText("Gato"));
    EXPECT_EQ(f->EdtNome->text(), "Rex");
    EXPECT_EQ(f->CmbARDBON->currentText(), "+2");
    EXPECT_EQ(f->Pericias()->value(29).value(3), "4");
    EXPECT_EQ(f->Pericias()->value(43).value(3), "") << "a rank taken away stays away";
    EXPECT_EQ(ficha.value("Familiar_Comum/PRC_43"), "");
    EXPECT_EQ(f->Monta().entrada.talentos.value(0).value(1), "Rastrear");

    // A refusal says what failed, confirms nothing and gives the button back.
    recusa = "Sem permissão.";
    f->BtnSalvar->click();
    EXPECT_EQ(oks.size(), 1);
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros[0].contains("Sem permissão.")) << erros[0].toStdString();
    EXPECT_TRUE(f->BtnSalvar->isVisible() && f->BtnSalvar->isEnabled());
    recusa.clear();
    // A sheet the server did not take: said with the server's reason, the combat document untouched.
    const auto gravaFicha = l.GravaFicha;
    l.GravaFicha = [] {
        Uteis::FalhaGravacao() = QString::fromUtf8("A ficha é de outro jogador.");
        return false;
    };
    const int salvos = aliados.size();
    f->BtnSalvar->click();
    EXPECT_EQ(oks.size(), 1);
    ASSERT_EQ(erros.size(), 2);
    EXPECT_TRUE(erros[1].contains(QString::fromUtf8("A ficha do personagem não foi gravada"))) << erros[1].toStdString();
    EXPECT_TRUE(erros[1].contains(QString::fromUtf8("outro jogador"))) << erros[1].toStdString();
    EXPECT_EQ(aliados.size(), salvos);
    l.GravaFicha = gravaFicha;
    Uteis::FalhaGravacao().clear();

    // From another kind, the dispatcher's name with a remark makes the familiar current.
    f->BtnKind[1]->click();
    EstadoAliado().chave.clear();
    EXPECT_FALSE(f->RecuperaAliado("Tom"));
    EXPECT_TRUE(f->RecuperaAliado("Rex (ferido)"));
    EXPECT_EQ(f->tipoAliado, "Familiar");
    EXPECT_EQ(f->CmbCria->currentText(), "Gato");
    EXPECT_EQ(f->EdtNome->text(), "Rex");
    EXPECT_EQ(EstadoAliado().chave, chave);
    EXPECT_EQ(f->NomeDoAliado(chave), "Rex");
    EXPECT_EQ(f->NomeDoAliado("Fam_99_7"), "");
}

}
}

namespace aliados_pagina_teste {
namespace {

// Ending the ally's turn: the effects line (with and without targets) and, with the board
// open, its movement go to one turn-log entry under the character's name; the master gets
// the character and the ally key; a refused send keeps the item and logs nothing; an error
// inside gives the button back.
TEST_F(Aliados, EndOfTheAllysTurnLogsOnceTellsTheMasterAndKeepsTheItemOnARefusal)
{
    TServicosTurno &tr = TFrmFichas::Ligacoes().turno;
    const TServicosTurno antes = tr;
    QStringList enviados, logs, finalizados;
    bool recusa = false, falhaLeitura = false;
    tr.Ativos = [&](const QString &tipo) {
        if (falhaLeitura)
            throw std::runtime_error("tempo esgotado");
        EXPECT_EQ(tipo, "Cmp_520_12");
        return QList<QPair<QString, QString>>{{QString::fromUtf8("Fúria"), "Rex"}, {QString::fromUtf8("Bênção"), ""}};
    };
    tr.Finalizar = [&](int turnos, const QString &dono, bool msg) {
        finalizados << QString::number(turnos) + ' ' + dono + (msg ? " msg" : "");
    };
    tr.Movimento = [] { return std::optional<QString>(QStringLiteral("Mov. 6 m X 3 Y 4")); };
    tr.LogTurn = [&](const QString &nome, const QString &texto) { logs << nome + ": " + texto; };
    tr.EnviaMestre = [&](const QString &texto) {
        if (recusa)
            throw std::runtime_error("Sem permissão.");
        enviados << texto;
    };
    f->show();
    monta();
    Sessao().vID_PER = "12";
    EstadoAliado().chave = "Cmp_520_12";
    QWidget *item = f->LayGuia->BoxTurno[1];
    QToolButton *botao = f->LayGuia->BtnTurno[1];

    item->show();
    botao->click();
    EXPECT_EQ(enviados, QStringList{"|END|TRN|<PER>12</PER><ALI>Cmp_520_12</ALI>"});
    EXPECT_EQ(finalizados, QStringList{"0 Cmp_520_12 msg"});
    EXPECT_EQ(logs, QStringList{QString::fromUtf8("Aria: Ativos: Fúria(Rex), Bênção, ")});
    EXPECT_TRUE(item->isHidden());
    EXPECT_TRUE(botao->isEnabled());
    EXPECT_TRUE(Sessao().vLogTurno.isEmpty());

    // The board open: its movement and position follow on the same entry.
    Sessao().vVTTAberto = true;
    item->show();
    botao->click();
    ASSERT_EQ(logs.size(), 2);
    EXPECT_TRUE(logs[1].endsWith(QStringLiteral("\rMov. 6 m X 3 Y 4"))) << logs[1].toStdString();

    // Refused: the item stays, the user reads why, nothing is logged.
    recusa = true;
    item->show();
    botao->click();
    EXPECT_FALSE(item->isHidden());
    EXPECT_EQ(logs.size(), 2);
    ASSERT_FALSE(erros.isEmpty());
    EXPECT_TRUE(erros.last().contains("Sem permissão.")) << erros.last().toStdString();
    EXPECT_TRUE(botao->isVisible() && botao->isEnabled());
    recusa = false;
    falhaLeitura = true;
    botao->click();
    EXPECT_TRUE(botao->isVisible() && botao->isEnabled());
    EXPECT_FALSE(item->isHidden());
    tr = antes;
}

}
}

namespace aliados_pagina_teste {
namespace {

// Pictures of a wolf companion's page and of its tuning block at 1366×768 in both themes,
// on the rules database the build makes (not a test):
//   TAVRO_CAPTURA=<folder> tavro_character_ui_tests --gtest_also_run_disabled_tests
//       --gtest_filter='Aliados.DISABLED_Captura'
TEST_F(Aliados, DISABLED_Captura)
{
    const QString saida = qEnvironmentVariable("TAVRO_CAPTURA");
    if (saida.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURA not set";
    QDir().mkpath(saida);
    QTemporaryDir dir;
    const QString copia = QDir(dir.path()).filePath(QStringLiteral("dd.dll"));
    if (!QFile::copy(QStringLiteral(TAVRO_BINARY_DIR "/data/dd.dll"), copia))
        GTEST_SKIP() << "rules database not built";
    banco.reset();
    banco = std::make_unique<BancoMemoria>(copia);
    Sessao().vVersao = QStringLiteral("26.12.14");
    EstadoPersonagem().PerNome = QStringLiteral("Ayla");
    // A third-level druid: the animal companion's source and its band.
    f->mestre = [] {
        ::Aliados::TMestreCandidatos m;
        m.talentos = "454";
        m.classes = {{"4", 3, "D", 3}};
        m.nivel = 3;
        return m;
    };
    for (int tema : {1, 2}) {
        Sessao().vTema = tema;
        f->hide();
        f->show();
        monta();
        f->resize(1366, 768);
        f->BtnKind[1]->click();
        f->CmbCria->setCurrentIndex(f->CmbCria->findText(QStringLiteral("Lobo")));
        f->TResizeTimer();
        QApplication::processEvents();
        EXPECT_TRUE(f->grab().save(QStringLiteral("%1/aliados-companheiro-tema%2.png").arg(saida).arg(tema)));
        f->BtnCustomClick();
        QApplication::processEvents();
        EXPECT_TRUE(f->grab().save(QStringLiteral("%1/aliados-ajuste-tema%2.png").arg(saida).arg(tema)));
        f->BtnCustomClick();
    }
}

}
}
