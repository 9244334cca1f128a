// The shops tab against a real server: a type's settings from the city, the stock grid
// (adds, prices, sorting, go-to, deleting, the information button, the browser's picks),
// saving, loading, the players' read-only view, creating from the shops question and
// deleting after its own question. The rules catalogue is a small fixture.

#include "Avisos.h"
#include "BancoMemoria.h"
#include "JogoServidor.h"
#include "World.h"

#include "AberturaDescricao.h"
#include "Aparencia.h"
#include "Temas.h"
#include "Campanha.h"
#include "Campos.h"
#include "Consulta.h"
#include "Dice.h"
#include "FrmLocais.h"
#include "Mensagem.h"
#include "PaginaCidade.h"
#include "PaginaComercio.h"
#include "PaginaOfertas.h"
#include "Sessao.h"
#include "Stores.h"
#include "TabelasRegras.h"
#include "Trace.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The rules browser as a recorder: what was read and the last picking request.
class ComercioAbridor : public Descricoes::IAbridorDescricao {
public:
    void Ler(QObject *, const QString &id, const QString &nome, int tipo, bool) override
    {
        lidos << id + QLatin1Char('|') + nome + QLatin1Char('|') + QString::number(tipo);
    }
    void Navegar(QObject *) override {}
    void Escolher(QObject *, const Descricoes::TPedidoEscolha &p) override { pedido = p; }

    QStringList lidos;
    std::optional<Descricoes::TPedidoEscolha> pedido;
};

class PaginaComercioTest : public test::WorldSuite<PaginaComercioTest> {
public:
    static inline const std::string kSettings;

protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        test::World &w = *world;
        test::NovaSessaoNoServidor(pasta, w);
        Campanha() = TCampanha{};
        Uteis::CreateStores();
        Uteis::Store(Uteis::Doc::Comercio).limpa();
        Uteis::ErrorBuffer().clear();
        Uteis::RecriaModulo();
        test::DocumentosNoServidor();
        dialogo = new TMensagem;
        dialogo->SetTela(QSize(1366, 768));
        Mensagem = dialogo;
        banco = std::make_unique<BancoMemoria>();
        banco->ExecDD(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS raca (ID INTEGER PRIMARY KEY, RACA TEXT);"
            "CREATE TABLE IF NOT EXISTS item (ID INTEGER PRIMARY KEY, ITEM TEXT, CLASSIFICACAO TEXT, SIMILAR TEXT,"
            " VALOR REAL);"
            "INSERT OR IGNORE INTO item VALUES (5, 'Espada Longa', 'Arma', 'Espada', 15), (7, 'Capa Espessa', 'Roupa',"
            " 'Roupa', 10), (11, 'Lingote de Prata', 'Bens de Troca', NULL, 50), (30, 'Cavalo', 'Montaria', 'Animal',"
            " 75);"));
        Uteis::LimpaCacheLookup();
        Descricoes::DefinirAbridor(&abridor);
        Como(w.tMestre, w.mestre);
        Sessao().vID_CMP = QString::number(w.cmp);
        Sessao().vMestre = true;
        w.server.sql("DELETE FROM campanha.local");
        w.server.sql("UPDATE campanha.campanha SET ID_MUN = NULL, ID_CIT = NULL");
        mundo = w.server.insert("INSERT INTO campanha.local (ID_CMP, ID_USU, TIPO, NOME, COMUM) VALUES (" + w.s(w.cmp) +
                                ", " + w.s(w.mestre) + ", 'Mundo', 'Oerth', 3)");
        cidade = w.server.insert("INSERT INTO campanha.local (ID_CMP, ID_USU, ID_MUN, TIPO, NOME, COMUM, CONFIG) VALUES (" +
                                 w.s(w.cmp) + ", " + w.s(w.mestre) + ", " + w.s(mundo) +
                                 ", 'Cidade', 'Porto', 1, '[Geral]\nNome=Porto\nTipo=Megalópole\n')");
        w.server.sql("UPDATE campanha.campanha SET ID_MUN = " + w.s(mundo) + ", ID_CIT = " + w.s(cidade) +
                     " WHERE ID = " + w.s(w.cmp));
    }
    void TearDown() override
    {
        Descricoes::DefinirAbridor(nullptr);
        Uteis::SetDiceSource({});
        Uteis::SetDicePause({});
        LocaisUi::Destruir();
        Uteis::SetDocumentStore(nullptr);
        Mensagem = nullptr;
        delete dialogo;
        test::DesfazModulo();
        banco.reset();
        Sessao().vItem = TItemEntregue{};
    }

    static void Como(const std::string &token, int64_t id)
    {
        Sessao().vToken = QString::fromStdString(token);
        Sessao().vID_USU = QString::number(id);
    }
    // The places form from `chamador`, with the campaign's city loaded, on the shops tab.
    TFrmLocais *Abre(const char *chamador = "FrmCampanha")
    {
        Sessao().CallingFormName = QString::fromLatin1(chamador);
        Sessao().FormReady = false;
        TFrmLocais *f = LocaisUi::Abrir();
        f->TShowTimer();
        f->TResizeTimer();
        f->ActLocais();
        Sessao().FormReady = true;
        return f;
    }
    // Puts an item into the hand-over values and adds it.
    static void Adiciona(TPaginaComercio *p, const QString &id, const QString &nome, double valor, const QString &classe,
                         const QString &qtd = QStringLiteral("1"))
    {
        TItemEntregue &h = Sessao().vItem;
        h.vCstIdItem = id;
        h.vCstValor = valor;
        h.vCstClassif = classe;
        h.vCstCodigo.clear();
        p->EdtITM->setText(nome);
        p->EdtITMQDT->setText(qtd);
        p->BtnAddITMClick();
    }
    static QStringList Coluna(TFrmLocais *f, int c)
    {
        QStringList r;
        for (int l = 1; l < f->GridItens->rowCount(); ++l)
            r << (f->GridItens->item(l, c) ? f->GridItens->item(l, c)->text() : QString());
        return r;
    }
    static std::string Db(const std::string &sql) { return world->server.scalar(sql); }
    QString Avisos() const { return test::Avisos(dialogo); }
    void LimpaAvisos()
    {
        dialogo->vFila.clear();
        dialogo->vExibindo = false;
    }
    // A saved inn with a keeper and two stock rows, by the master.
    TFrmLocais *Estalagem()
    {
        TFrmLocais *f = Abre();
        LimpaAvisos(); // the master's reminder of the megalopolis' missing shops, at the load
        TPaginaComercio *p = f->PaginaComercio;
        f->CmbLocTP->setCurrentText(QStringLiteral("Estalagem"));
        f->EdtLocNm->setText(QStringLiteral("Pônei Saltitante"));
        p->EdtLocNmPDM->setText(QStringLiteral("Cevado"));
        p->CmbLocRac->setCurrentText(QStringLiteral("Humano"));
        p->BtnAddPDMClick();
        Adiciona(p, "5", "Espada Longa", 15, "Arma", "2");
        Sessao().vItem.vCstCodigo = QStringLiteral("<BC>|<BTP>26|<TAM>4|<AC>1|<DN>1||");
        p->EdtITM->setText(QStringLiteral("Espada +1"));
        p->BtnAddITMClick();
        f->MemHistLoc->setPlainText(QStringLiteral("Fundada em 'tempos' antigos"));
        p->BtnLocSalvarClick();
        return f;
    }

    // A wizard's spells of circles 0 and 3, one of them to be banned.
    void MagiasOfertas()
    {
        banco->ExecDD(QStringLiteral(
            "CREATE TABLE classe (ID INTEGER PRIMARY KEY, CLASSE TEXT);"
            "INSERT INTO classe VALUES (5, 'Mago'), (3, 'Guerreiro');"
            "CREATE TABLE classe_niv (ID INTEGER PRIMARY KEY, ID_CLA INTEGER, NIVEL INTEGER, MD0 INTEGER, MD1 INTEGER,"
            " MD2 INTEGER, MD3 INTEGER, MD4 INTEGER, MD5 INTEGER, MD6 INTEGER, MD7 INTEGER, MD8 INTEGER, MD9 INTEGER);"
            "INSERT INTO classe_niv (ID_CLA, NIVEL, MD0, MD3) VALUES (5, 1, 3, NULL), (5, 5, 4, 1);"
            "CREATE TABLE magias (ID INTEGER PRIMARY KEY, MAGIA TEXT, CUSTO_PO TEXT, COMP_XP INTEGER, ALCANCE TEXT,"
            " FILTRO TEXT, ID_FON INTEGER);"
            "INSERT INTO magias VALUES (10, 'Luz', '', 0, 'Toque', 'Buff', 1), (11, 'Curar', '', 0, 'Toque', 'Cura', 1),"
            " (12, 'Escudo Arcano', '', 0, 'Pessoal', 'Buff', 1), (13, 'Proibida', '', 0, 'Toque', 'Cura', 1);"
            "CREATE TABLE magias_cla (ID INTEGER PRIMARY KEY, ID_MAG INTEGER, ID_CLA INTEGER, NIVEL INTEGER);"
            "INSERT INTO magias_cla (ID_MAG, ID_CLA, NIVEL) VALUES (10, 5, 0), (11, 5, 3), (12, 5, 3), (13, 5, 3);"));
    }

    QTemporaryDir pasta;
    TMensagem *dialogo = nullptr;
    std::unique_ptr<BancoMemoria> banco;
    ComercioAbridor abridor;
    int64_t mundo = 0, cidade = 0;
};

}

TEST_F(PaginaComercioTest, ATypeStartsANewPlaceWithTheCitysNumbersAndThePriceRepricesTheStock)
{
    TFrmLocais *f = Abre();
    LimpaAvisos(); // the master's reminder of the megalopolis' missing shops, at the load
    TPaginaComercio *p = f->PaginaComercio;
    ASSERT_EQ(f->PaginaCidade->CmbCitTp->currentText(), "Megalópole");
    f->CmbLocTP->setCurrentText(QStringLiteral("Mercearia"));
    EXPECT_EQ(p->EdtLimite->text(), "100000,00");
    EXPECT_EQ(p->EdtDiv1->text(), "90");
    EXPECT_EQ(p->EdtDiv2->text(), "270");
    EXPECT_EQ(p->CmbPct->currentText(), "95%");
    EXPECT_FALSE(p->LayQuality->isEnabled());
    f->CmbLocTP->setCurrentText(QStringLiteral("Loja de Itens Mágicos"));
    EXPECT_TRUE(p->ChkAmaldicoados->isEnabled());
    EXPECT_FALSE(p->BtnPots->isHidden());
    f->CmbLocTP->setCurrentText(QStringLiteral("Taverna"));
    EXPECT_TRUE(p->LayQuality->isEnabled());
    EXPECT_FALSE(p->ChkAmaldicoados->isEnabled());
    EXPECT_TRUE(p->BtnPots->isHidden());

    // 150%: the percentage over the base, trade goods and (house rule) animal mounts at base.
    Campanha().vMontariaBenDeTroca = true;
    p->CmbPct->setCurrentText(QStringLiteral("150%"));
    Adiciona(p, "7", "Capa Espessa", 10, "Roupa");
    Adiciona(p, "11", "Lingote de Prata", 50, "Bens de Troca");
    Adiciona(p, "30", "Cavalo", 75, "Montaria");
    EXPECT_EQ(Coluna(f, 3), (QStringList{"15,00", "50,00", "75,00"}));
    EXPECT_EQ(Coluna(f, 4), (QStringList{"10,00", "50,00", "75,00"}));
    // A name already there: only its quantity.
    Adiciona(p, "99", "Capa Espessa", 1, "Outra", "7");
    EXPECT_EQ(Coluna(f, 1), (QStringList{"7", "1", "1"}));
    EXPECT_EQ(Coluna(f, 5), (QStringList{"Roupa", "Bens de Troca", "Montaria"}));
    // Repricing reads each row's own id and leaves the hand-over values alone.
    f->GridItens->item(3, 0)->setText(QStringLiteral("Cavalo de Guerra"));
    Sessao().vItem.vCstIdItem = QStringLiteral("42");
    p->CmbPct->setCurrentText(QStringLiteral("200%"));
    EXPECT_EQ(Coluna(f, 3), (QStringList{"20,00", "50,00", "75,00"}));
    EXPECT_EQ(Sessao().vItem.vCstIdItem, "42");

    // The add's refusals leave the grid as it was.
    p->EdtITMQDT->clear();
    p->BtnAddITMClick();
    f->CmbLocTP->setCurrentIndex(-1);
    p->BtnAddITMClick();
    EXPECT_EQ(Avisos(), "Defina a quantidade!|Defina primeiro o tipo de loja!");
    EXPECT_EQ(f->GridItens->rowCount(), 4);
}

TEST_F(PaginaComercioTest, TheGridSortsFindsDeletesAndShowsItsRowsInformation)
{
    TFrmLocais *f = Abre();
    f->resize(1366, 730);
    TPaginaComercio *p = f->PaginaComercio;
    f->CmbLocTP->setCurrentText(QStringLiteral("Qualquer Item Mundano"));
    p->CmbPct->setCurrentText(QStringLiteral("100%"));
    Adiciona(p, "5", "Espada Longa", 10, "Arma");
    Adiciona(p, "7", "Capa Espessa", 9.5, "Roupa");
    Adiciona(p, "8", "Água", 0.5, "Comida");
    Adiciona(p, "9", "Zarabatana", 100, "Arma");
    Adiciona(p, "10", "arco", 1, "Arma");
    p->GridItensCellClick(0, 1);
    EXPECT_EQ(Coluna(f, 0), (QStringList{"Água", "Capa Espessa", "Espada Longa", "Zarabatana", "arco"}))
        << "the quantity's title sorts by name, upper case first, Água as Agua";
    p->GridItensCellClick(0, 3);
    EXPECT_EQ(Coluna(f, 3), (QStringList{"0,50", "1,00", "9,50", "10,00", "100,00"}));
    p->GridItensCellClick(0, 5);
    EXPECT_EQ(Coluna(f, 5), (QStringList{"Arma", "Arma", "Arma", "Comida", "Roupa"}));
    p->Organiza(0);

    // Go-to: two letters typed wait; "esp" prefers the name that begins with it.
    f->GridItens->setCurrentCell(4, 0);
    QTest::keyClicks(p->EdtLocITM, QStringLiteral("es"));
    EXPECT_EQ(f->GridItens->currentRow(), 4);
    QTest::keyClicks(p->EdtLocITM, QStringLiteral("p"));
    EXPECT_EQ(f->GridItens->currentRow(), 3);
    p->EdtLocITM->setText(QStringLiteral("pess"));
    p->BtnIRITMClick();
    EXPECT_EQ(f->GridItens->currentRow(), 2);

    // A row's click: its fields, its id as the hand-over id, the button beside it.
    f->show();
    QApplication::processEvents();
    p->GridItensCellClick(3, 0);
    EXPECT_EQ(p->EdtITM->text(), "Espada Longa");
    EXPECT_EQ(Sessao().vItem.vCstIdItem, "5");
    EXPECT_FALSE(f->BtnInfITM->isHidden());
    const QPoint topo = f->GridItens->mapTo(f->TabOutros, QPoint(0, 0));
    const int largura = f->GridItens->width();
    EXPECT_EQ(f->BtnInfITM->pos(), QPoint(topo.x() + largura - (largura > 500 ? 313 : 163), topo.y() + 23 * 3 + 3));
    f->GridItens->setCurrentCell(3, 0);
    p->BtnInfITMClick();
    f->GridItens->setCurrentCell(2, 0);
    p->BtnInfITMClick();
    EXPECT_EQ(abridor.lidos, (QStringList{"5|Espada Longa|1", "7|Capa Espessa|8"}));

    // Deleting: nothing on the title row, and it says why; the last row without moving the others.
    LimpaAvisos();
    f->GridItens->setCurrentCell(0, 0);
    p->BtnDelITMClick();
    EXPECT_EQ(f->GridItens->rowCount(), 6);
    EXPECT_EQ(Avisos(), "Selecione o Item a remover!");
    // The same for the shop's people with no one picked.
    LimpaAvisos();
    const int pessoas = f->GridLocPDM->rowCount();
    f->GridLocPDM->setCurrentCell(0, 0);
    p->BtnDelPDMClick();
    EXPECT_EQ(f->GridLocPDM->rowCount(), pessoas);
    EXPECT_EQ(Avisos(), "Selecione a pessoa a retirar!");
    f->GridItens->setCurrentCell(5, 0);
    p->BtnDelITMClick();
    EXPECT_EQ(Coluna(f, 0), (QStringList{"Água", "Capa Espessa", "Espada Longa", "Zarabatana"}));
    EXPECT_TRUE(f->BtnInfITM->isHidden());
    f->GridItens->setCurrentCell(1, 0);
    p->BtnDelITMClick();
    EXPECT_EQ(Coluna(f, 0), (QStringList{"Capa Espessa", "Espada Longa", "Zarabatana"}));
}

TEST_F(PaginaComercioTest, ThePickerAsksForTheShopsItemsAndItsMarkedPicksJoinTheStock)
{
    TFrmLocais *f = Abre();
    LimpaAvisos(); // the master's reminder of the megalopolis' missing shops, at the load
    TPaginaComercio *p = f->PaginaComercio;
    p->BtnLocITMClick();
    EXPECT_EQ(Avisos(), "Defina primeiro o tipo de loja!");
    EXPECT_FALSE(abridor.pedido);
    f->CmbLocTP->setCurrentText(QStringLiteral("Estalagem"));
    p->RbBom->setChecked(true);
    p->BtnLocITMClick();
    ASSERT_TRUE(abridor.pedido);
    EXPECT_EQ(abridor.pedido->PickKind, "Itens");
    EXPECT_EQ(abridor.pedido->PickTargetForm(), "FrmLocais");
    EXPECT_EQ(abridor.pedido->PickItemFilter.Sql(), " and ID = 1007 and CLASSIFICACAO <> 'Amaldiçoado'");

    f->CmbLocTP->setCurrentText(QStringLiteral("Loja de Itens Mágicos"));
    p->ChkAmaldicoados->setChecked(true);
    p->BtnLocITMClick();
    EXPECT_TRUE(abridor.pedido->PickItemFilter.Sql().endsWith(QStringLiteral(" and VALOR < 100000.00")))
        << abridor.pedido->PickItemFilter.Sql().toStdString();
    // The browser's marked rows, each with its hand-over values, then one sort.
    Descricoes::IReceptorLocais *r = abridor.pedido->destino.locais;
    ASSERT_EQ(r, p);
    EXPECT_EQ(r->TipoLoja(), "Loja de Itens Mágicos");
    for (const auto &[id, nome] : {std::pair{"7", "Capa Espessa"}, std::pair{"5", "Espada Longa"}}) {
        Sessao().vItem.vCstIdItem = QString::fromLatin1(id);
        Sessao().vItem.vCstValor = 10;
        Sessao().vItem.vCstClassif = QStringLiteral("Item");
        r->AdicionarEstoque(QString::fromLatin1(nome), 3);
    }
    Sessao().vItem.vCstIdItem = QStringLiteral("8");
    r->AdicionarEstoque(QStringLiteral("Arco|Curto"), 1);
    r->Organiza();
    EXPECT_EQ(Coluna(f, 0), (QStringList{"ArcoCurto", "Capa Espessa", "Espada Longa"})) << "no bar splits a stored row";
    EXPECT_EQ(Coluna(f, 1), (QStringList{"1", "3", "3"}));
}

TEST_F(PaginaComercioTest, AShopIsInsertedThenUpdatedAndLoadsAsSaved)
{
    TFrmLocais *f = Abre();
    LimpaAvisos(); // the master's reminder of the megalopolis' missing shops, at the load
    TPaginaComercio *p = f->PaginaComercio;
    p->BtnLocSalvarClick();
    f->CmbLocTP->setCurrentText(QStringLiteral("Estalagem"));
    p->BtnLocSalvarClick();
    EXPECT_EQ(Avisos(), "Defina o tipo de comércio!|Defina ou sorteie o Nome do comércio!");
    EXPECT_EQ(Db("SELECT COUNT(*) FROM campanha.local"), "2");
    // Quotes and commas go as they are typed.
    f->EdtLocNm->setFocus();
    QTest::keyClicks(f->EdtLocNm, QStringLiteral("Casa, \"Alta'"));
    EXPECT_EQ(f->EdtLocNm->text(), "Casa Alta");
    LimpaAvisos();

    f = Estalagem();
    const QString id = f->Estado().idLocal;
    ASSERT_TRUE(Uteis::IdValido(id)) << Avisos().toStdString();
    // The save, then the reminder of the shops a megalopolis still lacks: the inn is there now.
    EXPECT_EQ(Avisos().section(QLatin1Char('|'), 0, 0), "Local Salvo com Sucesso para a Megalópole Porto");
    EXPECT_TRUE(Avisos().contains(QStringLiteral("Alfaiataria, Armoaria, Empório, Estábulo, Loja de Componentes")))
        << Avisos().toStdString();
    EXPECT_FALSE(Avisos().contains(QStringLiteral("Estalagem"))) << Avisos().toStdString();
    const std::string sid = id.toStdString();
    EXPECT_EQ(Db("SELECT ID_CMP || '|' || ID_USU || '|' || ID_CIT || '|' || NOME || '|' || COMUM || '|' || TIPO || '|' ||"
                 " RESUMO || '|' || DESCRICAO FROM campanha.local WHERE ID = " + sid),
              world->s(world->cmp) + "|" + world->s(world->mestre) + "|" + world->s(cidade) +
                  "|Pônei Saltitante|3|Estalagem|Estalagem Padrão  Preço 95%|Fundada em 'tempos' antigos");
    const std::string config = Db("SELECT CONFIG FROM campanha.local WHERE ID = " + sid);
    EXPECT_NE(config.find("1=Dono|Humano|Cevado|M"), std::string::npos) << config;
    EXPECT_NE(config.find("2=Espada +1|2|5|14,25|15,00|Arma|<BC>|<BTP>26|<TAM>4|<AC>1|<DN>1|||"), std::string::npos)
        << config;
    EXPECT_FALSE(f->BtnLocDel->isHidden());

    // The second save updates the same row.
    Adiciona(f->PaginaComercio, "7", "Capa Espessa", 10, "Roupa");
    f->PaginaComercio->BtnLocSalvarClick();
    EXPECT_EQ(f->Estado().idLocal, id);
    EXPECT_EQ(Db("SELECT COUNT(*) FROM campanha.local WHERE TIPO = 'Estalagem'"), "1");
    EXPECT_NE(Db("SELECT CONFIG FROM campanha.local WHERE ID = " + sid).find("QTDE=3"), std::string::npos);

    // A fresh form loads it as saved: id, keepers, stock with its custom code, texts.
    LimpaAvisos();
    f = Abre();
    LimpaAvisos(); // the master's reminder of the megalopolis' missing shops, at the load
    f->Estado().idLocal = id;
    f->PaginaComercio->LocLocs();
    EXPECT_EQ(f->Estado().idLocal, id);
    EXPECT_EQ(f->CmbLocTP->currentText(), "Estalagem");
    EXPECT_EQ(f->EdtLocNm->text(), "Pônei Saltitante");
    EXPECT_EQ(f->GridLocPDM->rowCount(), 2);
    EXPECT_EQ(Coluna(f, 0), (QStringList{"Capa Espessa", "Espada +1", "Espada Longa"}));
    EXPECT_EQ(Coluna(f, 6)[1], "<BC>|<BTP>26|<TAM>4|<AC>1|<DN>1||");
    EXPECT_EQ(f->PaginaComercio->CmbPct->currentText(), "95%");
    EXPECT_EQ(f->MemHistLoc->toPlainText(), "Fundada em 'tempos' antigos");
    EXPECT_TRUE(f->PaginaComercio->LayQuality->isEnabled());
    EXPECT_FALSE(f->BtnLocDel->isHidden());
    EXPECT_EQ(Avisos(), "");

    // Another type makes it a new place: its save inserts a row of its own.
    f->CmbLocTP->setCurrentText(QStringLiteral("Joalheria"));
    EXPECT_EQ(f->Estado().idLocal, "0");
    EXPECT_EQ(f->GridItens->rowCount(), 1);
    f->EdtLocNm->setText(QStringLiteral("Brilho"));
    f->PaginaComercio->BtnLocSalvarClick();
    EXPECT_NE(f->Estado().idLocal, id);
    EXPECT_EQ(Db("SELECT group_concat(TIPO, ',') FROM (SELECT ID, TIPO FROM campanha.local WHERE ID_CIT = " +
                 world->s(cidade) + " ORDER BY ID) t"),
              "Estalagem,Joalheria");
    EXPECT_EQ(Db("SELECT CONFIG FROM campanha.local WHERE TIPO = 'Joalheria'").find("Espada"), std::string::npos)
        << "nothing of the inn";
}

TEST_F(PaginaComercioTest, PlayersSeeTheShopReadOnlyAndAreRefusedChangingIt)
{
    TFrmLocais *f = Estalagem();
    const QString id = f->Estado().idLocal;
    const std::string antes = Db("SELECT CONFIG || NOME || RESUMO || DESCRICAO FROM campanha.local WHERE ID = " + id.toStdString());
    Como(world->tJog1, world->jog1);
    Sessao().vMestre = false;
    f = Abre("FrmItens");
    LimpaAvisos();
    f->Estado().idLocal = id;
    f->PaginaComercio->LocLocs();
    EXPECT_EQ(f->EdtLocNm->text(), "Pônei Saltitante");
    EXPECT_EQ(Coluna(f, 0).size(), 2);
    EXPECT_FALSE(f->PaginaComercio->LayLocCfg->isEnabled());
    EXPECT_TRUE(f->EdtLocNm->isReadOnly());
    EXPECT_TRUE(f->LaySalvLoc->isHidden());
    EXPECT_TRUE(f->BtnLocDel->isHidden());
    f->PaginaComercio->BtnLocDelClick();
    EXPECT_EQ(Avisos(), "") << "no question for one who is not its creator";

    // A purchase's save by him: refused, reported, nothing changed.
    f->GridItens->item(1, 1)->setText(QStringLiteral("0"));
    f->PaginaComercio->BtnLocSalvarClick();
    EXPECT_TRUE(Avisos().startsWith(QStringLiteral("Falha ao Salvar tente novamente!"))) << Avisos().toStdString();
    EXPECT_EQ(Db("SELECT CONFIG || NOME || RESUMO || DESCRICAO FROM campanha.local WHERE ID = " + id.toStdString()), antes);
    // Nor does the document alone go through.
    Uteis::MemIniOp(Uteis::Store(Uteis::Doc::Comercio), QStringLiteral("G"), QStringLiteral("Itens"),
                    QStringLiteral("QTDE"), QStringLiteral("0"));
    EXPECT_FALSE(Uteis::GravaLocal(id, QStringLiteral("Comercio")));
    EXPECT_EQ(Db("SELECT CONFIG || NOME || RESUMO || DESCRICAO FROM campanha.local WHERE ID = " + id.toStdString()), antes);
}

TEST_F(PaginaComercioTest, TheShopsQuestionCreatesAndTheDeleteQuestionRemovesOnlyASavedShopOfItsCampaignsMaster)
{
    TFrmLocais *f = Abre();
    LimpaAvisos(); // the master's reminder of the megalopolis' missing shops, at the load
    int gerados = 0;
    f->PaginaComercio->Gerador = [&] { ++gerados; };
    f->ActAbre();
    for (const char *tipo : {"Alfaiataria", "Taverna"}) {
        Mensagem->TagString = QString::fromUtf8(tipo);
        Mensagem->Pergunta(QStringLiteral("Criar?"), QStringLiteral("Sim"), QString(), QStringLiteral("Não"),
                           TPaginaComercio::kPerguntaCriar);
        dialogo->Btn01Click();
        EXPECT_EQ(f->Pagina(), "TabOutros");
        EXPECT_EQ(f->CmbLocTP->currentText(), tipo);
        EXPECT_EQ(f->Estado().idLocal, "0");
    }
    EXPECT_EQ(gerados, 1) << "only a type past the first is generated";

    // A new place: nothing to ask.
    LimpaAvisos();
    f->PaginaComercio->BtnLocDelClick();
    EXPECT_EQ(Avisos(), "");
    f = Estalagem();
    const QString id = f->Estado().idLocal;
    LimpaAvisos();
    f->PaginaComercio->BtnLocDelClick();
    EXPECT_EQ(dialogo->TextoAtual(), "Confirma Deletar este Comércio?");
    dialogo->Btn03Click();
    EXPECT_EQ(Db("SELECT COUNT(*) FROM campanha.local WHERE ID = " + id.toStdString()), "1");

    // A generic delete is no way around the question: the server refuses it.
    try {
        Uteis::ServerExec(QStringLiteral("Delete from campanha.local where ID in (") + id + QLatin1Char(')'));
    } catch (const std::exception &) {
    }
    EXPECT_EQ(Db("SELECT COUNT(*) FROM campanha.local WHERE ID = " + id.toStdString()), "1");

    // Not his any more (its campaign, and its city's, has another master): the failure is
    // said and the place stays shown.
    world->server.sql("UPDATE campanha.campanha SET ID_USU = " + world->s(world->outsider) + " WHERE ID = " +
                      world->s(world->cmp));
    LimpaAvisos();
    f->PaginaComercio->BtnLocDelClick();
    dialogo->Btn01Click();
    EXPECT_NE(Avisos().indexOf(QStringLiteral("Falha ao Excluir o Comércio!")), -1) << Avisos().toStdString();
    EXPECT_EQ(f->Estado().idLocal, id);
    EXPECT_EQ(f->EdtLocNm->text(), "Pônei Saltitante");
    EXPECT_EQ(Db("SELECT COUNT(*) FROM campanha.local WHERE ID = " + id.toStdString()), "1");

    world->server.sql("UPDATE campanha.campanha SET ID_USU = " + world->s(world->mestre) + " WHERE ID = " +
                      world->s(world->cmp));
    LimpaAvisos();
    f->PaginaComercio->BtnLocDelClick();
    dialogo->Btn01Click();
    EXPECT_EQ(Db("SELECT COUNT(*) FROM campanha.local WHERE ID = " + id.toStdString()), "0");
    EXPECT_EQ(f->Estado().idLocal, "0");
    EXPECT_EQ(f->CmbLocTP->currentText(), "Estalagem") << "a new place of the same type";
    EXPECT_TRUE(f->EdtLocNm->text().isEmpty());
    EXPECT_TRUE(f->BtnLocDel->isHidden());

    // History and picture in place of keepers and stock, and back; the page remembers the tab.
    f->PaginaComercio->BtnHistLocClick();
    EXPECT_TRUE(f->LayPDMs->isHidden());
    EXPECT_TRUE(f->LayItens->isHidden());
    EXPECT_FALSE(f->LayHistLoc->isHidden());
    f->PaginaComercio->BtnHistLocClick();
    EXPECT_FALSE(f->LayItens->isHidden());
    EXPECT_TRUE(f->LayHistLoc->isHidden());
    f->PaginaComercio->BtnLocWebClick();
    EXPECT_EQ(f->Estado().tagRetorno, 2);
    EXPECT_EQ(f->Estado().tipoBusca, "GetLoc");
    EXPECT_EQ(f->Pagina(), "TabWeb");
    f->ActLocais();

    // The shops search needs a city: not on the road.
    f->Estado().idCidade = QStringLiteral("16");
    LimpaAvisos();
    f->PaginaComercio->BtnLocLocClick();
    EXPECT_EQ(Avisos(), "Defina uma Cidade!");
}

// At 1366x768 in both themes the keeper's name keeps its width while its refusal shows:
// the reason goes under the field, over no other control, and the tab gets no scroll bar
// that would narrow every field of it.
TEST_F(PaginaComercioTest, TheKeepersNameKeepsItsWidthWhileItsRefusalShows)
{
    const auto desfaz = qScopeGuard([tema = Sessao().vTema] {
        Sessao().vTema = tema;
        Aparencia::DefinirAreaUtil(QRect());
    });
    Aparencia::DefinirAreaUtil(QRect(0, 0, 1366, 768));
    for (int tema : {Temas::Medieval, Temas::Outline}) {
        SCOPED_TRACE(tema);
        Sessao().vTema = tema;
        TFrmLocais *f = Abre();
        LimpaAvisos();
        TPaginaComercio *p = f->PaginaComercio;
        f->CmbLocTP->setCurrentText(QStringLiteral("Estalagem"));
        f->resize(1366, 730);
        f->show();
        QApplication::processEvents();
        QLineEdit *nome = p->EdtLocNmPDM;
        ASSERT_TRUE(nome->isVisible());
        const int largura = nome->width();
        nome->clear();
        p->BtnAddPDMClick();
        QApplication::processEvents();
        QLabel *nota = Campos::Nota(nome);
        ASSERT_TRUE(nota->isVisible());
        EXPECT_EQ(nota->text(), QStringLiteral("Defina ou sorteie o Nome!"));
        EXPECT_EQ(nome->width(), largura);
        EXPECT_GE(nota->mapTo(f, QPoint()).y(), nome->mapTo(f, QPoint(0, nome->height())).y());
        const QRect naNota(nota->mapTo(f, QPoint()), nota->size());
        for (QWidget *w : f->findChildren<QWidget *>()) {
            if (w == nota || !w->isVisible() || w->isAncestorOf(nota))
                continue;
            EXPECT_FALSE(QRect(w->mapTo(f, QPoint()), w->size()).intersects(naNota)) << w->objectName().toStdString();
        }
        // A name added takes the reason away and the field is as it was.
        nome->setText(QStringLiteral("Nob"));
        p->BtnAddPDMClick();
        QApplication::processEvents();
        EXPECT_FALSE(nota->isVisible());
        EXPECT_EQ(nome->width(), largura);
    }
}

// Pictures of the shops tab with keepers and stock, at 1366x768 in both themes, into
// TAVRO_CAPTURAS.
TEST_F(PaginaComercioTest, DISABLED_Captura)
{
    const QString saida = qEnvironmentVariable("TAVRO_CAPTURAS");
    if (saida.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURAS not set";
    for (int tema : {0, 1}) {
        Sessao().vTema = tema;
        TFrmLocais *f = Estalagem();
        TPaginaComercio *p = f->PaginaComercio;
        p->EdtLocNmPDM->setText(QStringLiteral("Nob"));
        p->CmbLocCrg->setCurrentText(QStringLiteral("Atendente"));
        p->CmbLocRac->setCurrentText(QStringLiteral("Hobbit"));
        p->BtnAddPDMClick();
        Adiciona(p, "7", "Capa Espessa", 10, "Roupa", "4");
        Adiciona(p, "11", "Lingote de Prata", 50, "Bens de Troca", "12");
        LimpaAvisos();
        f->resize(1366, 730);
        f->show();
        QApplication::processEvents();
        f->TResizeTimer();
        QApplication::processEvents();
        EXPECT_TRUE(f->grab().save(saida + QStringLiteral("/comercio-tema%1.png").arg(tema)));
    }
}

TEST_F(PaginaComercioTest, TheStockDrawFillsTheGridThroughTheAddAndKeepsTheShop)
{
    // Every die its lowest face: each row the query returns is taken.
    Uteis::SetDicePause([](int) {});
    Uteis::SetDiceSource([](int) { return 1; });
    banco->ExecDD(QStringLiteral(
        "DROP TABLE item;"
        "CREATE TABLE item (ID INTEGER PRIMARY KEY, ITEM TEXT, CLASSIFICACAO TEXT, SIMILAR TEXT, VALOR REAL,"
        " MUNDANO INTEGER, CLASSE TEXT, ID_FON INTEGER, DESCRICAO TEXT);"
        "CREATE TABLE fonte (ID INTEGER PRIMARY KEY, LIVRO TEXT, ID_CEN INTEGER, BASICO INTEGER);"
        "INSERT INTO fonte VALUES (1, 'Básico', 0, 1), (2, 'Suplemento', 0, 0);"
        "INSERT INTO item VALUES (40, 'Pão', 'Comida', NULL, 0.2, 1, NULL, 1, ''),"
        " (41, 'Queijo', 'Comida', NULL, 2, 1, NULL, 2, ''), (42, 'Mel', 'Comida', NULL, 1, 1, NULL, 1, ''),"
        " (43, 'Ensopado', 'Comida', 'Pronto', 0.3, 1, NULL, 1, '');"));

    TFrmLocais *f = Abre();
    LimpaAvisos(); // the master's reminder of the megalopolis' missing shops, at the load
    TPaginaComercio *p = f->PaginaComercio;
    p->BtnSorITMClick();
    EXPECT_EQ(Avisos(), "Defina primeiro o tipo de loja!");
    LimpaAvisos();

    // A saved inn loads with its count fields empty: the type's defaults first, and the
    // place stays the same place with its name and keeper. A Megalópole adds the courtesan.
    f = Estalagem();
    const QString id = f->Estado().idLocal;
    ASSERT_TRUE(Uteis::IdValido(id));
    LimpaAvisos();
    f = Abre();
    LimpaAvisos(); // the master's reminder of the megalopolis' missing shops, at the load
    f->Estado().idLocal = id;
    p = f->PaginaComercio;
    p->LocLocs();
    ASSERT_TRUE(p->EdtDiv1->text().isEmpty());
    p->BtnSorITMClick();
    EXPECT_EQ(f->Estado().idLocal, id);
    EXPECT_FALSE(f->Estado().sorteioEstoque);
    EXPECT_EQ(f->EdtLocNm->text(), "Pônei Saltitante");
    EXPECT_EQ(f->GridLocPDM->rowCount(), 2);
    EXPECT_EQ(p->EdtDiv1->text(), "1");
    EXPECT_EQ(Coluna(f, 0), (QStringList{"Acomodação em Alojamento Padrão", "Meretriz Comum"}));
    EXPECT_EQ(Coluna(f, 1), (QStringList{"9999", "999"}));
    EXPECT_EQ(Coluna(f, 2), (QStringList{"1008", "3335"}));
    EXPECT_EQ(Coluna(f, 3), (QStringList{"0,47", "1,90"})) << "the shop's price of 95%";
    EXPECT_EQ(Coluna(f, 5), (QStringList{"Serviço", "Serviço"}));

    // A grocer draws from the campaign's sources without its bans, sorted by name; a
    // campaign that allows every source draws from all of them.
    f->CmbLocTP->setCurrentText(QStringLiteral("Mercearia"));
    Campanha().vFontes = QStringLiteral("1");
    Campanha().vBanITM = QStringLiteral("42");
    p->BtnSorITMClick();
    EXPECT_EQ(Coluna(f, 0), (QStringList{"Ensopado", "Pão"}));
    EXPECT_EQ(Coluna(f, 4), (QStringList{"0,30", "0,20"}));
    Campanha().vFontes.clear();
    Campanha().vBanITM.clear();
    p->BtnSorITMClick();
    EXPECT_EQ(Coluna(f, 0), (QStringList{"Ensopado", "Mel", "Pão", "Queijo"}));
    EXPECT_EQ(Avisos(), "");
}

TEST_F(PaginaComercioTest, TheShopGeneratorMakesKeepersANameAndAStock)
{
    Uteis::SetDicePause([](int) {});
    // d100 always 100 (no owner's name; no catalogue row beats it), M for every drawn sex,
    // and the names' dice step through their lists so each keeper gets a name of his own.
    int passo = 0;
    Uteis::SetDiceSource([&passo](int faces) { return faces == 100 ? 100 : faces == 2 ? 1 : (passo++ % faces) + 1; });
    QString sql = QStringLiteral("CREATE TABLE nomes (ID INTEGER PRIMARY KEY, NOME TEXT, TP TEXT, RACIAL TEXT, SEXO TEXT);"
                                 "INSERT INTO nomes (NOME, TP, RACIAL, SEXO) VALUES ('Sobrenome', 'S', 'Humano', '')");
    for (int i = 1; i <= 20; ++i)
        sql += QStringLiteral(",('Homem%1','N','Humano','M'),('Mulher%1','N','Humano','F')").arg(i);
    banco->ExecDD(sql + QLatin1Char(';'));
    world->server.sql("DELETE FROM comum.nomes WHERE TIPO = 'Taverna'");
    world->server.sql("INSERT INTO comum.nomes (ID, NOME, TIPO) VALUES (9001, 'Javali Manco', 'Taverna')");

    TFrmLocais *f = Abre();
    TPaginaComercio *p = f->PaginaComercio;
    QTableWidget *racas = f->PaginaCidade->GridRacas;
    racas->setRowCount(2);
    racas->setItem(0, 0, new QTableWidgetItem(QStringLiteral("Humano")));
    racas->setItem(1, 0, new QTableWidgetItem(QStringLiteral("Elfo")));
    f->CmbLocTP->setCurrentText(QStringLiteral("Taverna com Estalagem"));
    p->RbBom->setChecked(true);
    p->BtnLocSort->click();
    QStringList cargos, nomes;
    for (int l = 1; l < f->GridLocPDM->rowCount(); ++l) {
        cargos << f->GridLocPDM->item(l, 0)->text();
        nomes << f->GridLocPDM->item(l, 2)->text();
    }
    EXPECT_EQ(cargos, (QStringList{"Taverneiro(a)", "Atendente", "Cosinheiro(a)", "Atendente", "Menestrel ou Trovador(a)",
                                   "Dançarina", "Meretriz ou Cortesã", "Meretriz ou Cortesã", "Meretriz ou Cortesã"}));
    EXPECT_EQ(f->GridLocPDM->item(2, 1)->text(), "Elfo");
    EXPECT_EQ(f->GridLocPDM->item(3, 3)->text(), "F");
    EXPECT_TRUE(nomes.first().startsWith(QStringLiteral("Homem"))) << nomes.join(',').toStdString();
    EXPECT_EQ(f->EdtLocNm->text(), "Javali Manco");
    EXPECT_EQ(Coluna(f, 0).first(), QStringLiteral("Acomodação em Alojamento Boa"));
    EXPECT_EQ(Coluna(f, 0).size(), 5) << "the Megalópole's services";
    EXPECT_EQ(f->Estado().idLocal, "0");
    EXPECT_FALSE(f->Estado().sorteioEstoque);

    // Saved and reloaded, the generated shop is the same.
    const Comercio::TLoja gerada = p->Valores();
    p->BtnLocSalvarClick();
    const QString id = f->Estado().idLocal;
    ASSERT_TRUE(Uteis::IdValido(id)) << Avisos().toStdString();
    f = Abre();
    f->Estado().idLocal = id;
    f->PaginaComercio->LocLocs();
    EXPECT_EQ(f->PaginaComercio->Valores(), gerada);

    // The owner's name in 19 draws of 100; a keeper row picked keeps its name.
    Uteis::SetDiceSource([](int) { return 19; });
    f->PaginaComercio->BtnLocSrtNmClick();
    EXPECT_EQ(f->EdtLocNm->text(), QStringLiteral("Taverna do ") + nomes.first().section(' ', 0, 0));
    f->PaginaComercio->CmbLocSex->setCurrentIndex(0);
    ASSERT_EQ(f->Pagina(), "TabOutros") << "where a combo's change draws a name";
    f->PaginaComercio->GridLocPDMCellClick(3);
    EXPECT_EQ(f->PaginaComercio->EdtLocNmPDM->text(), nomes.at(2));
    EXPECT_EQ(f->PaginaComercio->CmbLocSex->currentText(), "F");

    // No race: the keeper's name draw (here the race change's) says what is missing.
    LimpaAvisos();
    f->PaginaComercio->CmbLocRac->setCurrentIndex(-1);
    EXPECT_EQ(Avisos(), QStringLiteral("Defina a Raça!"));
    world->server.sql("DELETE FROM comum.nomes WHERE ID = 9001");
}

TEST_F(PaginaComercioTest, TheOffersTabPricesAClasssSpellsAndItsOrdersJoinTheStock)
{
    MagiasOfertas();
    Campanha().vBanMAG = QStringLiteral("13");
    TFrmLocais *f = Abre();
    LimpaAvisos(); // the master's reminder of the megalopolis' missing shops, at the load
    TPaginaComercio *p = f->PaginaComercio;
    TPaginaOfertas *o = f->PaginaOfertas;
    ASSERT_TRUE(o);
    EXPECT_EQ(o->CmbCLA->count(), 2) << "Todas and the one class with a spell list";
    o->Mostra(f->Estado());
    EXPECT_EQ(Avisos(), "Defina primeiro o tipo de loja!");
    f->CmbLocTP->setCurrentText(QStringLiteral("Loja de Itens Mágicos"));
    p->BtnPots->click();
    EXPECT_EQ(f->Pagina(), "TabPots");

    const auto linha = [f](int l) {
        QStringList r;
        for (int c = 1; c < 8; ++c)
            r << (f->GridPots->item(l, c) ? f->GridPots->item(l, c)->text() : QString());
        return r.join('|');
    };
    o->CmbCLA->setCurrentText(QStringLiteral("Mago"));
    o->CmbNV->setCurrentText(QStringLiteral("0"));
    ASSERT_EQ(f->GridPots->rowCount(), 2);
    EXPECT_EQ(linha(1), "Luz||25,00||12,50||5,00");
    EXPECT_EQ(o->CmbNC->itemText(0), "1");

    // Circle 3: levels from the class's first with that circle; level 9 reprices and stays.
    o->CmbNV->setCurrentText(QStringLiteral("3"));
    EXPECT_EQ(o->CmbNC->currentText(), "5");
    EXPECT_EQ(o->CmbNC->count(), 16);
    EXPECT_EQ(f->GridPots->rowCount(), 3) << "the banned spell is not offered";
    EXPECT_EQ(linha(1), "Curar||750,00||375,00||150,00");
    EXPECT_EQ(linha(2), "Escudo Arcano||*||375,00||150,00");
    o->CmbNC->setCurrentText(QStringLiteral("9"));
    EXPECT_EQ(o->CmbNC->currentText(), "9");
    EXPECT_EQ(linha(1), "Curar||1350,00||675,00||270,00");

    // Orders by clicks: 2 potions and 1 scroll of one, a casting (and no potion) of the other.
    for (const auto &[l, c] : {std::pair{1, 2}, {1, 2}, {1, 4}, {2, 2}, {2, 6}})
        o->GridPotsCellClick(l, c);
    EXPECT_EQ(linha(2), "Escudo Arcano||*||675,00|1|270,00");
    LimpaAvisos();
    p->CmbPct->setCurrentText(QStringLiteral("100%"));
    o->BtnAddPotsClick();
    EXPECT_EQ(Avisos(), QStringLiteral("Foram inseridos 1 Poções, 1 Pergaminhos e 1 Conjurações"));
    const QList<QStringList> esperado{
        {QStringLiteral("Conjuração de Escudo Arcano"), "1", "1908", "270,00", "270,00", QStringLiteral("Serviço"),
         "<BC><HSM>12[1][9][5]|"},
        {"Pergaminho de Curar", "1", "2796", "675,00", "675,00", QStringLiteral("Mágico"), "<BC><HSM>11[1][9][5]|"},
        {QStringLiteral("Poção de Curar"), "2", "74", "1350,00", "1350,00", QStringLiteral("Poção Mágica"),
         "<BC><HSM>11[1][9][5]|"}};
    EXPECT_EQ(p->Itens(), esperado);
    // The same orders again: the same rows.
    o->BtnAddPotsClick();
    EXPECT_EQ(p->Itens(), esperado);
    Campanha().vBanMAG.clear();

    // "Voltar" goes back to the shop, the stock as it was added.
    f->BtnReturn4->click();
    EXPECT_EQ(f->Pagina(), "TabOutros");
    EXPECT_EQ(p->Itens(), esperado);
}

// Pictures of the offers tab at 1366x768 in both themes, into TAVRO_CAPTURAS.
TEST_F(PaginaComercioTest, DISABLED_CapturaOfertas)
{
    const QString destino = qEnvironmentVariable("TAVRO_CAPTURAS");
    if (destino.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURAS not set";
    MagiasOfertas();
    Aparencia::DefinirAreaUtil(QRect(0, 0, 1366, 768));
    for (int tema : {Temas::Medieval, Temas::Outline}) {
        Sessao().vTema = tema;
        TFrmLocais *f = Abre();
        f->resize(1366, 730);
        f->CmbLocTP->setCurrentText(QStringLiteral("Loja de Itens Mágicos"));
        f->PaginaComercio->BtnPots->click();
        f->PaginaOfertas->CmbCLA->setCurrentText(QStringLiteral("Mago"));
        f->PaginaOfertas->CmbNV->setCurrentText(QStringLiteral("3"));
        f->PaginaOfertas->GridPotsCellClick(1, 2);
        f->show();
        QApplication::processEvents();
        EXPECT_TRUE(f->grab().save(destino + QStringLiteral("/ofertas-tema%1.png").arg(tema)));
        const QRect r(f->PaginaOfertas->BtnAddPots->mapTo(f, QPoint(0, 0)), f->PaginaOfertas->BtnAddPots->size());
        EXPECT_TRUE(f->rect().contains(r));
    }
    Aparencia::DefinirAreaUtil(QRect());
}

// A whole shop in a city of the fixture (a generated Megalópole of Humans and Halflings),
// from the built rules catalogue and the place names the server ships: a money changer with
// its keeper of the city's second race, a name of its class and trade goods; a good inn and
// tavern with its nine keepers, its services, ready meals and drinks. Each saves and reloads
// unchanged.
TEST_F(PaginaComercioTest, AWholeShopIsGeneratedInAFixtureCityFromTheCatalogueAndTheServersNames)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(TAVRO_BINARY_DIR "/data/dd.dll"), pasta.filePath(QStringLiteral("dd.dll"))));
    banco.reset();
    banco = std::make_unique<BancoMemoria>(pasta.filePath(QStringLiteral("dd.dll")));
    Uteis::LimpaCacheLookup();
    QFile ini(QStringLiteral(TAVRO_SOURCE_DIR "/tests/world/gabaritos/cidade-megalopole.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const std::string config = QString::fromUtf8(ini.readAll()).replace(QLatin1Char('\''), QStringLiteral("''")).toStdString();
    world->server.sql("UPDATE campanha.local SET NOME = 'Porto Alegre', CONFIG = '" + config + "' WHERE ID = " +
                      world->s(cidade));
    // A d100 of 20: no name from the owner, and every catalogue row's chance beats it; the
    // other dice step through their faces.
    Uteis::SetDicePause([](int) {});
    int passo = 0;
    Uteis::SetDiceSource([&passo](int faces) { return faces == 100 ? 20 : (passo++ % faces) + 1; });
    const auto similar = [this](const QString &id) {
        Sql::Comando q = banco->Prepara(QStringLiteral("SELECT SIMILAR FROM item WHERE ID = ?"));
        q.bind(1, id.toLongLong());
        return q.step() ? q.texto(0) : QString();
    };

    const auto gera = [&](const char *tipo, bool boa) {
        TFrmLocais *f = Abre();
        f->Estado().idCidade = QString::number(cidade);
        f->PaginaCidade->LocCit(f->Estado());
        f->ActLocais();
        f->CmbLocTP->setCurrentText(QString::fromUtf8(tipo));
        if (boa)
            f->PaginaComercio->RbBom->setChecked(true);
        f->PaginaComercio->BtnLocSort->click();
        return f;
    };
    const auto salvaERecarrega = [&](TFrmLocais *f) {
        const Comercio::TLoja gerada = f->PaginaComercio->Valores();
        f->PaginaComercio->BtnLocSalvarClick();
        const QString id = f->Estado().idLocal;
        ASSERT_TRUE(Uteis::IdValido(id)) << Avisos().toStdString();
        f = Abre();
        f->Estado().idLocal = id;
        f->PaginaComercio->LocLocs();
        EXPECT_EQ(f->PaginaComercio->Valores(), gerada);
    };

    TFrmLocais *f = gera("Casa de Câmbio", false);
    ASSERT_EQ(f->GridLocPDM->rowCount(), 2) << "one keeper";
    EXPECT_EQ(f->GridLocPDM->item(1, 0)->text(), "Ourives");
    EXPECT_EQ(f->GridLocPDM->item(1, 1)->text(), "Halfling") << "the city's second race";
    EXPECT_FALSE(f->GridLocPDM->item(1, 2)->text().isEmpty());
    const std::string nome = f->EdtLocNm->text().toStdString();
    EXPECT_EQ(Db("SELECT COUNT(*) FROM comum.nomes WHERE TIPO = 'Casa de Câmbio' AND NOME = '" + nome + "'"), "1")
        << nome;
    const QStringList cambio = Coluna(f, 2);
    ASSERT_FALSE(cambio.isEmpty());
    for (const QString &id : cambio)
        EXPECT_EQ(similar(id), "Bens de Troca") << id.toStdString();
    salvaERecarrega(f);

    // The tavern takes its name from its first keeper (a d100 of 19).
    Uteis::SetDiceSource([&passo](int faces) { return faces == 100 ? 19 : (passo++ % faces) + 1; });
    f = gera("Taverna com Estalagem", true);
    ASSERT_EQ(f->GridLocPDM->rowCount(), 10) << "nine keepers";
    for (int l = 1; l < f->GridLocPDM->rowCount(); ++l) {
        const QString raca = f->GridLocPDM->item(l, 1)->text();
        EXPECT_TRUE(raca == "Humano" || raca == "Halfling") << raca.toStdString();
        EXPECT_FALSE(f->GridLocPDM->item(l, 2)->text().isEmpty()) << l;
    }
    const QString dono = f->GridLocPDM->item(1, 2)->text().section(QLatin1Char(' '), 0, 0);
    EXPECT_EQ(f->EdtLocNm->text(), (f->GridLocPDM->item(1, 3)->text() == "F" ? QStringLiteral("Taverna da ")
                                                                                : QStringLiteral("Taverna do ")) + dono);
    const QStringList nomes = Coluna(f, 0), ids = Coluna(f, 2);
    for (const char *servico : {"Acomodação em Alojamento Boa", "Refeição Boa", "Execução Artistica de Música ou Dança Boa",
                                "Meretriz de Luxo", "Meretriz Bonita"})
        EXPECT_TRUE(nomes.contains(QString::fromUtf8(servico))) << servico;
    int prontos = 0, bebidas = 0;
    for (const QString &id : ids) {
        prontos += similar(id) == QLatin1String("Pronto");
        bebidas += similar(id) == QLatin1String("Bebida");
    }
    EXPECT_GE(prontos, 1) << nomes.join(',').toStdString();
    EXPECT_GE(bebidas, 1) << nomes.join(',').toStdString();
    EXPECT_EQ(nomes.size(), 5 + prontos + bebidas);
    salvaERecarrega(f);
    const QString salvo = QStringLiteral("Local Salvo com Sucesso para a Megalópole Porto Alegre");
    // Each save, then the reminder of the shops the town still lacks; nothing else spoke.
    QStringList ditos = Avisos().split(QLatin1Char('|'));
    ditos.removeIf([](const QString &d) { return d.startsWith(QStringLiteral("Para que seus jogadores possam comprar")); });
    EXPECT_EQ(ditos.join(QLatin1Char('|')), salvo + QLatin1Char('|') + salvo) << Avisos().toStdString();
    EXPECT_FALSE(Avisos().section(QLatin1Char('|'), -1).contains(QStringLiteral("Taverna"))) << Avisos().toStdString();
}
