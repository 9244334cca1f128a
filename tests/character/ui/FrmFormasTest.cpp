// The shapes page offscreen with its neighbours faked: the ability list, the start page,
// a worn shape's state, the strip's gating, the board refusal, and a shape taken at each
// cost and ended with its points converted back.

#include "../../rules/BancoRegras.h"

#include "Aparencia.h"
#include "EstadoCriatura.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "FrmFormas.h"
#include "FrmNiveis.h"
#include "Guia.h"
#include "GuiaPersonagem.h"
#include "PaginaLeitura.h"
#include "PontosVidaForma.h"
#include "Beneficios.h"
#include "Respostas.h"
#include "Sessao.h"
#include "Stores.h"
#include "Temas.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class TMontaFormaTeste : public IMontaForma {
public:
    QList<TPedidoForma> pedidos;
    int modCon = 3;
    void MontaMON(TPaginaLeitura *, const TPedidoForma &p) override
    {
        EXPECT_TRUE(Sessao().vMontando);
        pedidos << p;
    }
    int ModConForma() const override { return modCon; }
    QStringList Ataques() const override { return {}; }
    bool SimilaresMagia() const override { return false; }
};

class FrmFormasPagina : public BancoRegras {
protected:
    QTemporaryDir pasta;
    QStringList passos, oks, erros, talentosBaixados;
    QList<int> navegados;
    QList<std::pair<int, QString>> perguntas;
    QStringList pvFicha;
    QString vttAberto = QStringLiteral("False");
    TMontaFormaTeste monta;
    TFrmFormas *f = nullptr;

    void SetUp() override
    {
        BancoRegras::SetUp();
        sql(R"(
insert into monstro (ID, MONSTRO, TIPO, TAMANHO, QTD_DV, FORCA, DESTREZA, CONSTITUICAO, FOR_MOD, DES_MOD, CON_MOD, ID_FON) values
  (1,'Lobo','Animal','Médio',2,13,15,15,NULL,NULL,NULL,1), (2,'Orc','Humanoide','Médio',1,4,10,2,'S','N','S',1);
insert into forma (ID, NOME, GUIA, BUSCA, METODO, ID_TAL, ID_MAG, ID_FON, PAGINA) values
  (1,'Forma Selvagem','Forma','TIPO in (:TIPO) and TAMANHO in (:TAM) and QTD_DV <= :DV','Forma Selvagem',1,NULL,1,'12'),
  (2,'Alterar-se','Forma','TIPO = ''Humanoide'' and TAMANHO in (:TAM) and QTD_DV <= 5','Alterar-se',NULL,23,1,NULL),
  (3,'Forma Predileta','Forma','QTD_DV <= :DV','Forma Predileta',657,NULL,1,NULL),
  (4,'Hengeyokai','Forma','QTD_DV <= 1','Hengeyokai',NULL,NULL,1,NULL);
insert into magias_cla (ID, ID_MAG, ID_CLA, NIVEL) values (1, 23, 4, 1);
insert into fonte (ID, LIVRO) values (1, 'Livro do Jogador');
)");
        TSessao &s = Sessao();
        s.vPasta = pasta.path() + '/';
        s.vTema = Temas::Outline;
        s.vID_PER = QStringLiteral("7");
        s.vID_CMP = QStringLiteral("3");
        Uteis::CreateStores();
        Uteis::Store(Uteis::Doc::Ficha).carrega("personagem", "FICHA", 7, "[Magias]\nPreparadas=23[2][4]\n");
        TEstadoPersonagem &e = EstadoPersonagem();
        e = TEstadoPersonagem{};
        e.PerNome = QStringLiteral("Ana");
        e.PerAllTal = QStringLiteral("1");
        e.idRaca = QStringLiteral("1");
        TPersonagemRegras &r = PersonagemRegras();
        r.nivel = 8;
        r.tamanho = 4;
        r.niveisClasse = {{QStringLiteral("4"), QStringLiteral("8")}};
        r.atributos = {12, 14, 13, 10, 16, 8};
        r.modificadores = {1, 2, 1, 0, 3, -1};
        EstadoBeneficios().pv = TPontosVida{40, 30, 0, 0, 0, 0, 10};

        TLigacoesFormas &l = TFrmFormas::Ligacoes();
        l = TLigacoesFormas{};
        l.Navega = [this](int e, QWidget *) { navegados << e; };
        l.OK = [this](const QString &t) { oks << t; };
        l.Erro = [this](const QString &t) { erros << t; };
        l.Pergunta = [this](const QString &t, const QString &, const QString &, const QString &, int n) {
            perguntas << std::pair(n, t);
        };
        l.GravaFicha = [this] {
            passos << QStringLiteral("GravaFicha");
            return true;
        };
        l.BaixaTalDia = [this](const QString &id) { talentosBaixados << id; };
        l.SetaPVFicha = [this](int tp, const QString &d, const QString &a) {
            pvFicha << QStringLiteral("%1|%2|%3").arg(tp).arg(d, a);
        };
        l.CalculoAtivos = [this] { passos << QStringLiteral("CalculoAtivos"); };
        l.RetornoFicha = [this](int ms) { passos << QStringLiteral("Retorno%1").arg(ms); };
        l.VTTAberto = [this] { return vttAberto; };
        l.AbreVTT = [this] { passos << QStringLiteral("AbreVTT"); };
        l.Fontes = [] { return QString(); };
        TFrmFormas::Montador() = &monta;
    }
    void TearDown() override
    {
        delete f;
        TFrmFormas::Montador() = nullptr;
        TFrmFormas::Ligacoes() = TFrmFormas::LigacoesPadrao();
        Aparencia::DefinirAreaUtil(QRect());
        Uteis::Store(Uteis::Doc::Ficha).limpa();
        EstadoPersonagem() = TEstadoPersonagem{};
        PersonagemRegras() = TPersonagemRegras{};
        Sessao() = TSessao{};
        BancoRegras::TearDown();
    }

    QString ficha(const QString &secao, const QString &chave)
    {
        return Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("L"), secao, chave);
    }
    QStringList itens(QComboBox *c)
    {
        QStringList r;
        for (int i = 0; i < c->count(); ++i)
            r << c->itemText(i);
        return r;
    }
    TFrmFormas *aberto()
    {
        if (!f) {
            f = new TFrmFormas;
            FrmFormas = f;
        }
        f->resize(1024, 700);
        f->show();
        QApplication::processEvents();
        f->TShowTimer();
        return f;
    }
    void escolhe(const QString &habilidade, const QString &forma)
    {
        f->CmbLstFRM->setCurrentIndex(f->CmbLstFRM->findText(habilidade));
        f->CmbFRM->setCurrentIndex(f->CmbFRM->findText(forma));
    }
};

}

TEST_F(FrmFormasPagina, ListaDeHabilidadesEPaginaInicial)
{
    aberto();
    EXPECT_EQ(itens(f->CmbLstFRM), (QStringList{QStringLiteral("Alterar-se"), QStringLiteral("Forma Selvagem")}));
    EXPECT_EQ(f->CmbLstFRM->currentIndex(), -1);
    EXPECT_TRUE(f->WBForma->toPlainText().contains(QStringLiteral("Defina uma Forma")));
    EXPECT_TRUE(Sessao().FormReady);
    EXPECT_EQ(Sessao().OrgPDJ, QStringLiteral("Forma"));
    EXPECT_TRUE(passos.contains(QStringLiteral("Retorno500")));

    // A saved ability no longer listed: nothing chosen, the start page.
    Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Forma", "Lista", "Forma Predileta");
    Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Forma", "Forma", "Lobo");
    aberto();
    EXPECT_EQ(f->CmbLstFRM->currentIndex(), -1);
    EXPECT_EQ(f->CmbFRM->count(), 0);
    EXPECT_TRUE(f->WBForma->toPlainText().contains(QStringLiteral("Defina uma Forma")));
    EXPECT_TRUE(monta.pedidos.isEmpty());

    // A saved choice is restored and rebuilds the stat block.
    Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Forma", "Lista", "Forma Selvagem");
    aberto();
    EXPECT_EQ(f->CmbLstFRM->currentText(), QStringLiteral("Forma Selvagem"));
    EXPECT_EQ(f->CmbFRM->currentText(), QStringLiteral("Lobo"));
    ASSERT_EQ(monta.pedidos.size(), 1);
    EXPECT_TRUE(passos.contains(QStringLiteral("CalculoAtivos")));
    EXPECT_EQ(f->LinhaFonte(), QStringLiteral("Forma: Forma Selvagem Livro do Jogador Página: 12; "));
    EXPECT_EQ(f->Metodo(), QStringLiteral("Forma Selvagem"));
}

TEST_F(FrmFormasPagina, FormaVestidaECampanha)
{
    Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Forma", "Ativa", "True");
    aberto();
    EXPECT_FALSE(f->CmbLstFRM->isEnabled());
    EXPECT_FALSE(f->CmbFRM->isEnabled());
    EXPECT_EQ(f->LbTop22->text(), QStringLiteral("Desativar Forma"));
    EXPECT_FALSE(f->LayGuia->BoxTurno[1]->isHidden());
    EXPECT_FALSE(f->LayGuia->BoxTop[Guia::VTT]->isHidden());

    for (const char *cmp : {"0", ""}) {
        Sessao().vID_CMP = QString::fromLatin1(cmp);
        f->FormShow();
        f->TShowTimer();
        EXPECT_TRUE(f->LayGuia->BoxTop[Guia::VTT]->isHidden()) << cmp;
        EXPECT_TRUE(f->LayGuia->BoxTop[Guia::TCMP]->isHidden()) << cmp;
        EXPECT_TRUE(f->LayGuia->BoxTurno[1]->isHidden()) << cmp;
    }
}

TEST_F(FrmFormasPagina, FaixaSoComAPaginaProntaERecusaDoTabuleiro)
{
    aberto();
    Sessao().FormReady = false;
    f->Entrada(Guia::TNIV);
    f->Entrada(Guia::TFIC);
    EXPECT_TRUE(navegados.isEmpty());
    f->Entrada(Guia::TPET);
    EXPECT_EQ(navegados, QList<int>{Guia::TPET});
    Sessao().FormReady = true;
    f->Entrada(Guia::TFRM);
    f->Entrada(Guia::TFIC);
    EXPECT_EQ(navegados, (QList<int>{Guia::TPET, Guia::TFIC}));

    f->BtnVTTClick();
    ASSERT_EQ(erros.size(), 1);
    EXPECT_EQ(erros[0], QStringLiteral("O VTT não está Liberado pelo Mestre!\nO Mestre deverá convidar quando estiver pronto."));
    EXPECT_FALSE(passos.contains(QStringLiteral("AbreVTT")));
    vttAberto = QStringLiteral("True");
    f->BtnVTTClick();
    EXPECT_TRUE(passos.contains(QStringLiteral("AbreVTT")));
    EXPECT_EQ(Sessao().CallingFormName, QStringLiteral("FrmFormas"));
}

TEST_F(FrmFormasPagina, FormaSelvagemPagaUmUsoCuraEVoltaConvertida)
{
    aberto();
    escolhe(QStringLiteral("Forma Selvagem"), QStringLiteral("Lobo"));
    ASSERT_EQ(monta.pedidos.size(), 1);
    const TPedidoForma &p = monta.pedidos[0];
    EXPECT_EQ(p.atributos, (Formas::Atributos{13, 15, 15, 10, 16, 8}));
    EXPECT_EQ(p.dadosVida, 8);
    EXPECT_FALSE(Sessao().vMontando);
    EXPECT_EQ(ficha("Forma", "Lista"), QStringLiteral("Forma Selvagem"));
    EXPECT_EQ(ficha("Forma", "Forma"), QStringLiteral("Lobo"));
    EXPECT_TRUE(passos.isEmpty() || !passos.contains(QStringLiteral("GravaFicha")));

    passos.clear();
    f->BtnFormaClick();
    EXPECT_EQ(talentosBaixados, QStringList{QStringLiteral("1")});
    EXPECT_EQ(EstadoBeneficios().pv.PV_ATU, 38);
    EXPECT_EQ(oks, QStringList{QStringLiteral("Ao usar Forma Selvagem Ana Recuperou 8 PVs")});
    // 38 - 8 x 1 + 8 x 3 over the shape's maximum, 40 - 8 x 1 + 8 x 3.
    EXPECT_EQ(f->EdtPV->text(), QStringLiteral("54/56"));
    EXPECT_EQ(ficha("Forma Selvagem", "PV"), QStringLiteral("54/56"));
    EXPECT_EQ(ficha("Forma", "Ativa"), QStringLiteral("True"));
    EXPECT_EQ(f->LbTop22->text(), QStringLiteral("Desativar Forma"));
    EXPECT_FALSE(f->CmbLstFRM->isEnabled());
    EXPECT_EQ(passos.count(QStringLiteral("GravaFicha")), 1);

    // Ending: the box's 60 less 3 temporary is 41 in the character's terms, 49 with the
    // healing, at most 40.
    f->EdtPV->setText(QStringLiteral("60/40"));
    EstadoBeneficios().pv.PV_TMP = 3;
    passos.clear();
    f->BtnFormaClick();
    EXPECT_EQ(pvFicha, QStringList{QStringLiteral("2||40")});
    EXPECT_EQ(EstadoBeneficios().pv.PV_TMP, 0);
    EXPECT_EQ(ficha("Forma", "Ativa"), QStringLiteral("False"));
    EXPECT_EQ(f->LbTop22->text(), QStringLiteral("Ativar Forma"));
    EXPECT_TRUE(f->CmbLstFRM->isEnabled());
    EXPECT_EQ(passos.count(QStringLiteral("GravaFicha")), 1);
    EXPECT_EQ(navegados, QList<int>{Guia::TFIC});

    // Further below the maximum the conversion shows: level 8, form 2 above.
    pvFicha.clear();
    EstadoBeneficios().pv = TPontosVida{80, 30, 0, 0, 0, 0, 50};
    f->BtnFormaClick();
    f->EdtPV->setText(QStringLiteral("50/80"));
    f->BtnFormaClick();
    EXPECT_EQ(pvFicha, QStringList{QStringLiteral("2||42")});  // 50 - 16 + 8
}

TEST_F(FrmFormasPagina, SimNaPergunta4GastaAMagiaEVesteAForma)
{
    aberto();
    escolhe(QStringLiteral("Alterar-se"), QStringLiteral("Orc"));
    ASSERT_EQ(monta.pedidos.size(), 1);
    EXPECT_EQ(monta.pedidos[0].atributos, (Formas::Atributos{16, 0, 15, 10, 16, 8}));
    EXPECT_EQ(monta.pedidos[0].dadosVida, 5);
    f->BtnFormaClick();
    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_EQ(perguntas[0].first, 4);
    EXPECT_EQ(ficha("Forma", "Ativa"), QString());
    EXPECT_FALSE(passos.contains(QStringLiteral("GravaFicha")));
    EXPECT_EQ(ficha("Magias", "Preparadas"), QStringLiteral("23[2][4]"));

    const TRespostas::TPasso *sim = Respostas().Passo(4, 1);
    ASSERT_TRUE(sim);
    (*sim)(TContextoResposta{4, 1, 5});
    EXPECT_EQ(ficha("Magias", "Preparadas"), QStringLiteral("23[1][4]"));
    EXPECT_EQ(ficha("Dia", "Conj_4"), QStringLiteral("0|1|0|0|0|0|0|0|0|0|"));
    EXPECT_EQ(ficha("Forma", "Ativa"), QStringLiteral("True"));
    EXPECT_EQ(EstadoBeneficios().pv.PV_ATU, 38);
    EXPECT_EQ(passos.count(QStringLiteral("GravaFicha")), 1);
    EXPECT_TRUE(talentosBaixados.isEmpty());
    // "Não" does nothing.
    ASSERT_TRUE(Respostas().Passo(4, 3));
}

// After a build the end-of-turn item follows the campaign's turn, hidden outside one.
TEST_F(FrmFormasPagina, FimDoTurnoSegueOTurnoDaCampanha)
{
    QString turno = QStringLiteral("PDJ_7");
    TFrmFormas::Ligacoes().Turno = [&turno](qint64 cmp) { return cmp == 3 ? turno : QString(); };
    aberto();
    escolhe(QStringLiteral("Forma Selvagem"), QStringLiteral("Lobo"));
    EXPECT_FALSE(f->LayGuia->BoxTurno[1]->isHidden());
    turno = QStringLiteral("PDJ_8");
    f->CmbFRMChange();
    EXPECT_TRUE(f->LayGuia->BoxTurno[1]->isHidden());
    turno = QStringLiteral("PDJ_7");
    Sessao().vID_CMP = QStringLiteral("0");
    f->CmbFRMChange();
    EXPECT_TRUE(f->LayGuia->BoxTurno[1]->isHidden());
}

// Wild shape's daily use goes through the levels page's routine, the one the start-up
// gives the page: the feature's count for the day goes down by one.
TEST_F(FrmFormasPagina, OUsoDiarioPassaPelaRotinaDaPaginaDeNiveis)
{
    sql("insert into talento (ID, TALENTO, BENEFICIOS) values (1, 'Forma Selvagem', '[D-1]');");
    QStringList talento(ColTalento::Colunas);
    talento[ColTalento::Id] = QStringLiteral("1");
    talento[ColTalento::UsosDia] = QStringLiteral("3");
    EstadoPersonagem().talentos = {QStringList(ColTalento::Colunas), talento};
    TFrmFormas::Ligacoes().BaixaTalDia = TFrmFormas::LigacoesPadrao().BaixaTalDia;
    const TLigacoesNiveis antes = TFrmNiveis::Ligacoes();
    int gravacoes = 0;
    TFrmNiveis::Ligacoes() = TLigacoesNiveis{};
    TFrmNiveis::Ligacoes().GravaFicha = [&gravacoes] {
        ++gravacoes;
        return true;
    };
    aberto();
    escolhe(QStringLiteral("Forma Selvagem"), QStringLiteral("Lobo"));
    f->BtnFormaClick();
    EXPECT_EQ(ficha("Dia", "TAL_1"), QStringLiteral("2"));
    EXPECT_EQ(gravacoes, 1);
    EXPECT_EQ(ficha("Forma", "Ativa"), QStringLiteral("True"));
    TFrmNiveis::Ligacoes() = antes;
}

// The page's own builder: the stat block in the web view, the current creature the other
// forms read, and the form's Constitution the hit points convert with.
TEST_F(FrmFormasPagina, OBlocoDaFormaNaPaginaENaCriaturaAtual)
{
    TFrmFormas::Montador() = nullptr;
    PersonagemRegras().bba = 6;
    EstadoPersonagem().regeneracao = 2; // her own, from the rules engine
    aberto();
    escolhe(QStringLiteral("Forma Selvagem"), QStringLiteral("Lobo"));
    const QString texto = f->WBForma->toPlainText();
    EXPECT_TRUE(texto.contains(QStringLiteral("For 13, Des 15, Con 15, Int 10, Sab 16, Car 8"))) << texto.toStdString();
    EXPECT_TRUE(f->Monta().Resumo().contains(QStringLiteral("<RCA>2</RCA>"))) << f->Monta().Resumo().toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Criatura: Lobo"))) << texto.toStdString();
    EXPECT_EQ(CriaturaRegras().atributos, (std::array<int, 6>{13, 15, 15, 10, 16, 8}));
    EXPECT_EQ(CriaturaRegras().dadosVida, 8);
    EXPECT_DOUBLE_EQ(CriaturaRegras().bba, 6);
    EXPECT_EQ(f->Monta().ModConForma(), 2);
    EXPECT_TRUE(f->Monta().Resumo().contains(QStringLiteral("<CRIA>Lobo</CRIA>")));
    // Not worn: the box shows the character's points in the shape's terms (30 - 8 + 16),
    // over the shape's maximum (40 - 8 + 16), as the stat block counts it.
    EXPECT_EQ(f->EdtPV->text(), QStringLiteral("38/48"));
    EXPECT_TRUE(texto.contains(QStringLiteral("(48 PV)"))) << texto.toStdString();
}

// The wolf's bite and claws from the catalogue reach the page and the attack records the
// dice and damage forms read; the claws' dice follow the form's size.
TEST_F(FrmFormasPagina, AtaquesNaturaisDoCatalogoNaPagina)
{
    sql(R"(
insert into item (ID, ITEM, TAMANHO, BASE, QTDD, DECISIVO) values (501,'Mordida','Natural','CC','1',2), (502,'Garra','Natural','CC','1',2);
insert into monstro_atq (ID, ORD, ID_MON, TIPO, QTD, ID_ARM, BASE, QTD_DADO, DADO, XFOR, MAGICO) values
  (1, 1, 1, NULL, 1, 501, '1', '1', 'd6', 1.5, NULL), (2, 2, 1, 'e', 2, 502, '2', NULL, 'dx', NULL, NULL),
  (3, 1, 2, NULL, 1, 501, '1', '1', 'd4', 1, NULL);
insert into modelo_tm (ID, ID_MON, TAMANHO, QTD_DADO, DADO, XFOR) values (1, 1, 'Médio', '1', 'd3', 0.5);
insert into especiais (ID, ID_MON, AQ, NOME, COMPLEMENTO, TESTE, HAB_CD, EFEITO) values
  (1, 1, 'A', 'Veneno', 'Veneno', 'FOR', 'CON', '1d6 For'), (2, 2, 'A', 'Fúria', NULL, NULL, NULL, NULL);
)");
    TFrmFormas::Montador() = nullptr;
    PersonagemRegras().bba = 6;
    aberto();
    escolhe(QStringLiteral("Forma Selvagem"), QStringLiteral("Lobo"));
    const QString texto = f->WBForma->toPlainText();
    // Bite: 6 + Strength 1; claws secondary −5, their d3 by size, half Strength dropping to 0.
    EXPECT_TRUE(texto.contains(QStringLiteral("Mordida +7 (Dano: 1d6+1)"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("2 Garra +2 (Dano: 1d3)"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Manobras Especiais:"))) << texto.toStdString();
    // The wolf's poison at 8 hit dice with Constitution +2, registered in the creature's table.
    EXPECT_TRUE(texto.contains(QStringLiteral("Veneno Veneno (Fortitude CD 16 1d6 For)"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("Fúria"))) << texto.toStdString();
    ASSERT_EQ(EspeciaisCriatura().qualidadesEspeciais.size(), 1);
    EXPECT_EQ(EstadoCriatura().id, QStringLiteral("1"));
    ASSERT_EQ(EstadoCriatura().especiais.size(), 1);
    EXPECT_EQ(EstadoCriatura().especiais[0].value(2), QStringLiteral("Veneno"));
    EXPECT_EQ(f->Monta().Ataques(), (QStringList{QStringLiteral("Mordida"), QStringLiteral("Garra")}));
    EXPECT_TRUE(f->Monta().Resumo().contains(QStringLiteral("<ATQ><AR1>|501||1|F|7|0|1.00||</AR1>|<AR2>|502||2|F|2|")))
        << f->Monta().Resumo().toStdString();
}

// Spell-like abilities come with the body under "Alterar Forma" only: 3/dia before 1/dia,
// an always-active one after them, a spell (kind 2) only under "Magias:".
TEST_F(FrmFormasPagina, HabilidadesSimilaresSoEmAlterarForma)
{
    sql(R"(
insert into magias (ID, MAGIA) values (901, 'Escuridão'), (902, 'Invisibilidade'), (903, 'Voo'), (904, 'Luz');
insert into hsm (ID, ID_MON, ID_MAG, QTD_DIA, NIV_CONJ, TIPO, ID_CLA, CIRCULO) values
  (1, 1, 901, '1/dia', '5', '1', NULL, NULL), (2, 1, 902, '3/dia', '5', '1', NULL, NULL),
  (3, 1, 903, 'Sempre Ativa', NULL, '1', NULL, NULL), (4, 1, 904, '1/dia', '3', '2', 4, 0);
)");
    TFrmFormas::Montador() = nullptr;
    aberto();
    escolhe(QStringLiteral("Forma Selvagem"), QStringLiteral("Lobo"));
    EXPECT_FALSE(f->WBForma->toPlainText().contains(QStringLiteral("Habilidades Similares")));
    EXPECT_FALSE(f->Monta().SimilaresMagia());
}

// The class the creature advances by names each of its feats once, from the catalogue.
TEST_F(FrmFormasPagina, DescricoesDaClasseNaPagina)
{
    sql(R"(
update monstro set ID_CLA = 4 where ID = 1;
insert into talento (ID, TALENTO, DESCRICAO) values (9901, 'Fúria do Teste', 'Entra em fúria.');
insert into classe_niv_tal (ID, ID_CLA, NIVEL, ID_TAL) values (9901, 4, 1, 9901), (9902, 4, 2, 9901);
)");
    TFrmFormas::Montador() = nullptr;
    aberto();
    escolhe(QStringLiteral("Forma Selvagem"), QStringLiteral("Lobo"));
    const QString texto = f->WBForma->toPlainText();
    EXPECT_TRUE(texto.contains(QStringLiteral("Descrições da Classe:"))) << texto.toStdString();
    EXPECT_EQ(texto.count(QStringLiteral("Fúria do Teste:")), 1) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Entra em fúria."))) << texto.toStdString();
}

// The effects in force are the character's own key's, with the markers of the armour and
// shield the shape does not wear.
TEST_F(FrmFormasPagina, EfeitosDaChaveDoPersonagemEMarcasDeArmadura)
{
    TFrmFormas::Montador() = nullptr;
    QStringList donos;
    TFrmFormas::Ligacoes().OrigensAtivas = [&donos](const QString &dono) {
        donos << dono;
        return dono == QLatin1String("PDJ_7") ? QStringList{QStringLiteral("MAG_3")} : QStringList{QStringLiteral("MAG_9")};
    };
    Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Formas", "Ativos", "ARD_1");
    aberto();
    escolhe(QStringLiteral("Forma Selvagem"), QStringLiteral("Lobo"));
    EXPECT_EQ(donos, QStringList{QStringLiteral("PDJ_7")});
    EXPECT_EQ(EstadoBeneficios().origensAtivas, QStringLiteral("AÇA_208,MAG_3"));
}

// The kept bonuses: listed by origin and equipment, the feats' kept by themselves, the
// marks stored by "Concluir" as the shape's rows and the kept list, the stat block built
// again without rebuilding the list, and the marks back at the next choice.
TEST_F(FrmFormasPagina, BonusMantidosConcluirERemontaSemLista)
{
    sql(R"(
insert into beneficios (ID_PM, TIPO, ID_TP, BFC, ORG, MOR, CUM) values
  ('PDJ_7', '<FOR>', 1, 'BC', 'MAG_3,', 4, NULL),
  ('PDJ_7', '<INI>', 1, 'BF', 'TAL_12,', NULL, 2),
  ('PDJ_7', '<RM>', 1, 'BC', 'MAG_3,', NULL, 15);
)");
    TFrmFormas::Ligacoes().BeneficioAtivo = [](const QString &dono, const QString &origem) {
        EXPECT_EQ(dono, QStringLiteral("PDJ_7"));
        return origem == QLatin1String("MAG_3")    ? QStringLiteral("<FOR>4|<BTP>9|")
               : origem == QLatin1String("TAL_12") ? QStringLiteral("<INI>2|<BTP>|")
                                                   : QString();
    };
    EstadoPersonagem().idArmadura = QStringLiteral("12");
    Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Imprimir", "CA_ARD", "5");
    Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Espaco", "TorsoSobre", "Cota de Malha");
    aberto();
    escolhe(QStringLiteral("Forma Selvagem"), QStringLiteral("Lobo"));
    ASSERT_EQ(monta.pedidos.size(), 1);
    const QList<Formas::TLinhaBonus> &l = f->ListaBonus().linhas;
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[1][Formas::ColBonus::Origem], QStringLiteral("Cota de Malha"));
    EXPECT_EQ(l[2][Formas::ColBonus::Org], QStringLiteral("MAG_3"));
    EXPECT_EQ(l[2][Formas::ColBonus::Tipo], QStringLiteral("Moral"));
    EXPECT_EQ(f->GridBonus->rowCount(), 3);
    // The feat's bonus is the shape's at once; the spell's waits for its mark.
    EXPECT_EQ(Uteis::SumBenefits(QStringLiteral("<INI>"), QStringLiteral("1"), QStringLiteral("FRM_7"), QStringLiteral("P")), 2);
    EXPECT_EQ(Uteis::SumBenefits(QStringLiteral("<FOR>"), QStringLiteral("1"), QStringLiteral("FRM_7"), QStringLiteral("P")), 0);

    f->BtnBonusClick();
    EXPECT_TRUE(f->pBonus->isVisible());
    f->GridBonusCellClick(Formas::ColBonus::Marca, 0);
    EXPECT_EQ(f->GridBonus->item(2, 0)->text(), Formas::kMarcaBonus);
    f->BtnDefineClick();
    EXPECT_FALSE(f->pBonus->isVisible());
    EXPECT_EQ(ficha("Formas", "Ativos").split(','), (QStringList{"ARD_1", "MAG_3"}));
    EXPECT_TRUE(passos.contains(QStringLiteral("GravaFicha")));
    ASSERT_EQ(monta.pedidos.size(), 2);
    EXPECT_EQ(monta.pedidos[1].bonus, QStringLiteral("N"));
    EXPECT_EQ(Uteis::SumBenefits(QStringLiteral("<FOR>"), QStringLiteral("1"), QStringLiteral("FRM_7"), QStringLiteral("P")), 4);
    EXPECT_EQ(Uteis::SumBenefits(QStringLiteral("<INI>"), QStringLiteral("1"), QStringLiteral("FRM_7"), QStringLiteral("P")), 2)
        << "the feat's row survives Concluir";

    // Chosen again: the list rebuilt with both marks back.
    f->CmbFRMChange();
    ASSERT_EQ(f->ListaBonus().linhas.size(), 3);
    EXPECT_EQ(f->ListaBonus().linhas[1][Formas::ColBonus::Marca], Formas::kMarcaBonus);
    EXPECT_EQ(f->ListaBonus().linhas[2][Formas::ColBonus::Marca], Formas::kMarcaBonus);

    // Nothing marked: no shape row of the list and an empty kept list.
    f->GridBonusCellClick(Formas::ColBonus::Marca, 1);
    f->GridBonusCellClick(Formas::ColBonus::Valor, 2);
    f->BtnDefineClick();
    EXPECT_TRUE(ficha("Formas", "Ativos").isEmpty());
    EXPECT_EQ(Uteis::SumBenefits(QStringLiteral("<FOR>"), QStringLiteral("1"), QStringLiteral("FRM_7"), QStringLiteral("P")), 0);
}

// The shape's hit points through the page: a blow takes the temporary points first and the
// box loses it whole; two questions 140 of different kinds each resume their own.
TEST_F(FrmFormasPagina, PontosDeVidaDaFormaEPergunta140)
{
    QStringList gravados;
    TLigacoesFormas &lf = TFrmFormas::Ligacoes();
    lf.GravaPV = [&gravados](int pv) {
        gravados << QString::number(pv);
        return true;
    };
    QStringList avisos;
    lf.AvisaMestre = [&avisos](const QString &cmp, const QString &c) { avisos << cmp + ' ' + c; };
    Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Forma", "Ativa", "True");
    aberto();
    escolhe(QStringLiteral("Forma Selvagem"), QStringLiteral("Lobo"));
    // Level 8, Constitution +1 as a character, +3 as the form: a maximum of 56.
    EstadoBeneficios().pv = TPontosVida{40, 30, 4, 0, 0, 0, 10};
    f->EdtPV->setText(QStringLiteral("20/56"));
    f->SetaPV(PontosVidaForma::Dano, QStringLiteral("10"), QString());
    EXPECT_EQ(f->EdtPV->text(), QStringLiteral("10/56"));
    EXPECT_EQ(EstadoBeneficios().pv.PV_TMP, 0);
    EXPECT_EQ(EstadoBeneficios().pv.PV_DN, 16);
    EXPECT_EQ(ficha("Grupo", "PV_DN"), QStringLiteral("16"));
    EXPECT_EQ(gravados, QStringList{QStringLiteral("10")});

    // Dying: the round's question (kind 2) and, later, fast healing's (kind 1); the two
    // answers each resume their own kind, not the dialog's last tag.
    f->EdtPV->setText(QStringLiteral("-2/56"));
    TContextoResposta ponto;
    ponto.pergunta = PontosVidaForma::Pergunta;
    ponto.botao = 1;
    ponto.tag = PontosVidaForma::Dano;
    const TRespostas::TPasso *sim = Respostas().Passo(PontosVidaForma::Pergunta, 1);
    ASSERT_TRUE(sim);
    (*sim)(ponto);
    EXPECT_EQ(f->EdtPV->text(), QStringLiteral("-3/56")) << "Sim to the round's question takes the point";
    TContextoResposta cura = ponto;
    cura.botao = 3;
    cura.tag = PontosVidaForma::Turno;
    const TRespostas::TPasso *nao = Respostas().Passo(PontosVidaForma::Pergunta, 3);
    ASSERT_TRUE(nao);
    (*nao)(cura);
    EXPECT_EQ(f->EdtPV->text(), QStringLiteral("-3/56")) << "Não to fast healing changes nothing";

    // Typed: the shape's maximum added, as a blow shows it, kept under the method and
    // reported to the master.
    Sessao().vID_CMP = QStringLiteral("3");
    f->EdtPV->setText(QStringLiteral("17"));
    f->EdtPVKeyDown();
    EXPECT_EQ(f->EdtPV->text(), QStringLiteral("17/56"));
    EXPECT_EQ(ficha("Forma Selvagem", "PV"), QStringLiteral("17/56"));
    EXPECT_EQ(avisos, QStringList{QStringLiteral("3 |RSP|DN|<PER>7</PER><PV>17/56</PV>")});
}

// Pictures for a person to look at: the start page in both strip layouts and a worn wild
// shape, both themes, at 1366×768. Only with TAVRO_CAPTURA set:
//   xvfb-run -a -s '-screen 0 1366x768x24' env QT_QPA_PLATFORM=xcb TAVRO_CAPTURA=/tmp/shots
//   tavro_character_ui_tests --gtest_filter='*FrmFormas*Captura*' --gtest_also_run_disabled_tests
TEST_F(FrmFormasPagina, DISABLED_Captura)
{
    const QString saida = qEnvironmentVariable("TAVRO_CAPTURA");
    if (saida.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURA not set";
    QDir().mkpath(saida);
    TFrmFormas::Montador() = nullptr;
    Sessao().vVersao = QStringLiteral("26.12.16");
    // A kept-bonus list of a few rows: armour, a spell, the master's bonus and a feat's.
    sql(R"(
insert into beneficios (ID_PM, TIPO, ID_TP, BFC, ORG, MOR, CUM) values
  ('PDJ_7', '<FOR>', 1, 'BC', 'MAG_3,', 4, NULL), ('PDJ_7', '<CA>', 1, 'BC', 'MST_1,', NULL, 1),
  ('PDJ_7', '<INI>', 1, 'BF', 'TAL_12,', NULL, 2);
)");
    TFrmFormas::Ligacoes().BeneficioAtivo = [](const QString &, const QString &origem) {
        return origem == QLatin1String("MAG_3") ? QStringLiteral("<FOR>4|<BTP>9|") : QString();
    };
    EstadoPersonagem().idArmadura = QStringLiteral("12");
    for (int tema : {1, 2}) {
        Sessao().vTema = tema;
        // Each theme from the same sheet: the first one's shape spent nothing the second needs.
        EstadoPersonagem().PerAllTal = QStringLiteral("1");
        Uteis::Store(Uteis::Doc::Ficha).carrega("personagem", "FICHA", 7, "[Magias]\nPreparadas=23[2][4]\n");
        Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Grupo", "Bonus", "<CA>1|<BTP>|");
        Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Espaco", "TorsoSobre", "Cota de Malha");
        Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Imprimir", "CA_ARD", "5");
        Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Forma", "Ativa", "False");
        Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Forma", "Lista", "");
        aberto();
        f->resize(1366, 728);
        f->BtnRedzClick();
        QApplication::processEvents();
        EXPECT_TRUE(f->grab().save(QStringLiteral("%1/formas-inicio-compacto-tema%2.png").arg(saida).arg(tema)));
        f->BtnExpClick();
        QApplication::processEvents();
        EXPECT_TRUE(f->grab().save(QStringLiteral("%1/formas-inicio-expandido-tema%2.png").arg(saida).arg(tema)));
        escolhe(QStringLiteral("Forma Selvagem"), QStringLiteral("Lobo"));
        f->BtnRedzClick();
        f->BtnBonusClick();
        QApplication::processEvents();
        EXPECT_TRUE(f->grab().save(QStringLiteral("%1/formas-bonus-tema%2.png").arg(saida).arg(tema)));
        f->BtnFechaClick();
        f->BtnFormaClick();
        QApplication::processEvents();
        EXPECT_TRUE(f->grab().save(QStringLiteral("%1/formas-vestida-tema%2.png").arg(saida).arg(tema)));
        delete f;
        f = nullptr;
    }
}
