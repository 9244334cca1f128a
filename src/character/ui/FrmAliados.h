#pragma once
// The allies page "Animais e Companheiros" of the open character: the shared strip with the
// dice and end-of-turn entries, the hit-point row with the refresh button and the two
// "any creature" boxes, the five kind buttons, the source and creature lists and the ally's
// stat block. Created once per program and only shown and hidden afterwards.
//
// Which sources and creatures are offered is Aliados::Fontes and Aliados::Candidatos;
// the ally is built by TMontaAliado, which reads this page through IFormAliado.
// Everything outside the page goes through TLigacoesAliados.

#include "PaginaPersonagem.h"
#include "AjusteAliado.h"
#include "CandidatosAliado.h"
#include "PontosVidaAliado.h"
#include "MontaAliado.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QTimer;
class QToolButton;
class TGuiaPersonagem;
class TPaginaLeitura;

struct TLigacoesAliados {
    // A strip entry carried out by the character window's own handler (Guia::Entrada).
    std::function<void(int entrada, QWidget *origem)> Navega;
    // The actions or spells page (created when needed); null when the version lacks it.
    std::function<QWidget *()> Acoes;
    std::function<QWidget *()> Magias;
    std::function<void(QWidget *)> Mostra;
    std::function<void(const QString &)> Alerta;
    std::function<void(const QString &)> Erro;
    // The two channel pollers at this interval (the sheet's and the tracker's).
    std::function<void(int intervalo)> Retornos;
    // The sheet's poller stopped, and one pass of its dispatcher.
    std::function<void()> ParaRetornoFicha;
    std::function<void()> DespachaFicha;
    // The campaign's current turn (campanha.TURNO).
    std::function<QString()> Turno;
    // The character's full recalculation.
    std::function<void()> CalculoAtivos;
    // The board: on screen (brought to the front), its scene's [Geral] Open, opened.
    std::function<bool()> VTTNaFrente;
    std::function<QString()> VTTAberto;
    std::function<void()> AbreVTT;
    std::function<void()> FechaVTT;
    // The dice form on the ally ("Ataque").
    std::function<void()> Rolagens;
    // The rules browser from this page.
    std::function<void(QWidget *origem)> Descricao;
    // Leaving: the sheet shown; the hub shown and its list refilled; the hub's character-id
    // field; the character and the campaign cleared.
    std::function<void()> MostraFicha;
    std::function<void()> MostraHub;
    std::function<void()> ListaHub;
    std::function<QString()> CampoAdm;
    std::function<void()> LimpaPersonagem;
    std::function<void()> LimpaCampanha;
    // The sheet store: one key read.
    std::function<QString(const QString &secao, const QString &chave)> LeFicha;
    // The campaign's allowed sources ([Config] Fontes).
    std::function<QString()> FontesCampanha;
    // The ally's hit points: the sheet store saved; the report to the master; the bleeding
    // question (question 150, the call kind as its tag); [Config] Morrendo and PerdaDVMin.
    std::function<bool()> GravaFicha;
    std::function<void(const QString &comando)> AvisaMestre;
    std::function<void(int tag, const QString &texto)> Perguntar;
    std::function<int()> RegraMorte;
    std::function<bool()> PorMinuto;
    // The save: one key of the sheet store written ("G") or deleted ("D"); the allies of the
    // combat document changed by item (the ally key, its summary, the key it replaces) on
    // the server; an error names what failed, "" when both stores were taken.
    std::function<void(const QString &op, const QString &secao, const QString &chave, const QString &valor)> GravaChave;
    std::function<QString(const QString &chave, const QString &resumo, const QString &antiga)> GravaAliados;
    // A key of the campaign's combat document ([Aliados] ally key), read from the server.
    std::function<QString(const QString &secao, const QString &chave)> LeIniciativas;
    std::function<void(const QString &)> OK;
};

class TFrmAliados : public TPaginaPersonagem, public IFormAliado {
public:
    explicit TFrmAliados(QWidget *parent = nullptr);
    ~TFrmAliados() override;

    static TLigacoesAliados &Ligacoes();
    static TLigacoesAliados LigacoesPadrao();

    // IFormAliado
    QString DadosVida() override;
    QString Modelo() override;
    QString Armadura() override;
    QString BonusArmadura() override;
    QString Atributo(int i) override;
    QString Nome() override;
    bool ListaSelecionada() override;
    bool CriaturaSelecionada() override;
    void Alerta(const QString &texto) override;
    QString RegistroPV() override;
    void MostraPV(const QString &texto) override;
    void MostraPagina(const QString &html, const QStringList &imagens) override;
    QVector<QStringList> *Pericias() override { return &m_pericias; }
    void MostraPontosPericia(const QString &texto) override;
    void MostraFimTurno(bool visivel) override;
    void IniciaRedimensionamento() override;

    // The ally kind ("Animal", "Controle", ...) and source chosen here.
    QString tipoAliado;
    QString fonteAliado;
    // The master's values for the candidate rules; tests set their own.
    std::function<Aliados::TMestreCandidatos()> mestre;
    // The ally's build (Part of the later steps' entry).
    TMontaAliado &Monta() { return *m_monta; }
    // Tests build with their own master and active effects (null: the open character's
    // and the server's).
    void MontaCom(IMestreAliado *mestreAliado, IRepositorioAtivos *ativos);
    // The ally rebuilt with every argument "x" (the actions and spells forms' call).
    void Remonta();
    // The ally's hit points (the setter and the field's Enter).
    TPontosVidaAliado &PontosVida() { return *m_pv; }
    void SetaPV(int tp, const QString &dan, const QString &atu) { m_pv->SetaPV(tp, dan, atu); }
    void EdtPVEnter();
    // The end-of-turn item's rule: the campaign's turn is the ally key or "ALI_" + key.
    bool FimTurno() const;
    void MostraFimTurno();

    void FormShow();
    void TShowTimer() override;
    void TResizeTimer() override;
    void BtnExpClick() override;
    void BtnRedzClick() override;
    void BtnKindClick(const QString &botao);
    void CmbListaChange();
    void CmbCriaChange();
    void CmbDVChange();
    void CmbModChange();
    void CmbCLAChange();
    void EdtNomeChange();
    void CmbPRCChange();
    void EdtGrdChange();
    void CmbNTalChange();
    void CmbTALChange();
    void BtnCustomClick();
    // The feat's type box widened to the feat list's width while it is edited.
    void EdtTalTpEnter();
    void EdtTalTpExit();
    // "Salvar / Favoritar": the ally record, the favourite and the combat document's entry.
    void BtnSalvarClick();
    // The favourite ally named `nome` ("Rex (ferido)", its key or its creature) made the
    // current one; false when no favourite matches.
    bool RecuperaAliado(const QString &nome);
    // The "Nome" of the favourite ally with this key; "" for none.
    QString NomeDoAliado(const QString &chave) const;
    // The 51 skill names of the skill list, as written.
    static QStringList NomesPericias();
    // The stage-1 lists: classes and armours.
    void MontaListas();
    // The build with the form's values.
    void Constroi();
    void BtnTACTClick();
    void BtnTMAGClick();
    void BtnVTTClick();
    void BtnRolaClick() override;
    void BtnDescClick();
    void BtnFinalizaClick() override;
    void BtnRefreshClick();
    void BtnCloseClick() override;
    void Entrada(int entrada) override;
    void Introducao();
    bool PrimeiraExibicao() const { return m_primeira; }
    bool Expandido() const;

    // Components.
    QWidget *LayPV = nullptr, *LayFormas = nullptr, *LayCustom = nullptr, *LayCstAdd = nullptr, *LaySalvar = nullptr;
    QWidget *ListPFim = nullptr, *ListMFim = nullptr;
    QFrame *Rectangle01 = nullptr;
    QLineEdit *EdtPV = nullptr, *EdtNome = nullptr;
    std::array<QLineEdit *, 6> EdtAtr{};
    QWidget *BoxMid03 = nullptr;
    QToolButton *BtnRefresh = nullptr;
    QCheckBox *ChkAllAni = nullptr, *ChkAllCri = nullptr;
    // BoxMid04 .. BoxMid08: BtnANM, BtnCOM, BtnINV, BtnFAM, BtnMON.
    std::array<QWidget *, 5> BoxMid{};
    std::array<QToolButton *, 5> BtnKind{};
    QComboBox *CmbLista = nullptr, *CmbCria = nullptr, *CmbDV = nullptr, *CmbMod = nullptr;
    QComboBox *CmbARD = nullptr, *CmbARDBON = nullptr, *CmbCLA = nullptr, *CmbNTal = nullptr;
    QComboBox *CmbPRC = nullptr, *CmbTAL = nullptr;
    QLineEdit *EdtGrd = nullptr, *EdtTalTp = nullptr;
    QLabel *LbPrc = nullptr, *LbPrcRac = nullptr;
    QWidget *LayPRC = nullptr, *LayTAL = nullptr;
    QWidget *LayARD = nullptr, *LayCLA = nullptr;
    QWidget *RecMod = nullptr;
    QToolButton *BtnCustom = nullptr, *BtnSalvar = nullptr;
    TPaginaLeitura *WBAliados = nullptr;
    int estagio = 0;   // TShow's tag

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void colapsa();
    void kindOuRemonta(bool introducao);
    void layout(bool expandido);
    void navegaLento();
    void mostraPagina(QWidget *alvo);
    void restaura();
    void armaduraDaCriatura(qint64 id);
    // The feat slots of these hit dice in CmbNTal, the selection kept while it still fits.
    void mostraVagas(double dadosVida);
    QString leFicha(const QString &secao, const QString &chave) const;

    std::unique_ptr<TMontaAliado> m_monta;
    std::unique_ptr<TPontosVidaAliado> m_pv;
    TRegistroCriatura m_criatura;   // the creature loaded
    int m_linhasA = 0;              // its "<A>" feat rows (each a slot more)
    QVector<QStringList> m_pericias; // the skill table, row i the skill of id i
    bool m_primeira = true;
    bool m_listas = false;   // the stage-1 lists filled
    bool m_fechando = false;
};

extern TFrmAliados *FrmAliados;

struct TVizinhosCanalJogador;
struct TVizinhosJogoJogador;

namespace AliadosUi {
// The sheet's dispatcher and game commands reach the ally shown here: its hit points,
// its end-of-turn item, its key, name, maximum and conditions.
void LigaCanal(TVizinhosCanalJogador &v);
void LigaJogo(TVizinhosJogoJogador &j);
}
