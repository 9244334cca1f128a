#pragma once
// "Características do Personagem": who the open character is (TabEdita) and its campaign
// (TabCamp), two pages without visible tabs. Created once through the sheet-form factory
// and only hidden afterwards. The page fills itself after the first paint from the sheet
// and the character state, locks the strip while edits are unsaved, saves, hands a new
// character on to the advancement page and cancels.
//
// The rules live in tavro_character_identity; this form shows, locks and routes. What it
// reaches outside itself goes through TLigacoesPersona, which tests replace.

#include "PaginaPersonagem.h"
#include "AplicaRaca.h"
#include "DivindadePersona.h"
#include "ModelosPersona.h"
#include "CorpoPersona.h"
#include "RegrasIdentidade.h"
#include "SalvamentoIdentidade.h"

#include <QString>
#include <QUrl>
#include <QWidget>
#include <array>
#include <functional>

class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QStackedWidget;
class QTableWidget;
class QTimer;
class QToolButton;
class IFormNiveis;
class TGuiaPersonagem;
class TPaginaLeitura;

class TFrmPersona;

struct TLigacoesPersona {
    // The character loaded again from the server and assembled (TFrmCamPer.Montar), with
    // its language table; the page refills itself from the result.
    std::function<void()> Montar;
    // A new character complete after its race: the character window assembles it again
    // and ends on the advancement page.
    std::function<void()> PassaNiveis;
    // A strip entry pressed here, carried out by the character window's own handler.
    std::function<void(int entrada, QWidget *origem)> Navega;
    std::function<void(const QString &)> Alerta;
    std::function<void(const QString &)> Erro;
    // The save's server, stores and log.
    std::function<void(const QString &id, const QString &campos, const QStringList &valores)> ServerSave;
    std::function<void(const QString &tipo, const QString &id, const QString &texto)> SetaAcao;
    std::function<bool()> GravaFicha;
    std::function<void()> LerINI;
    std::function<bool()> GravaConf;
    std::function<void(const QString &idCmp, const QString &usuario, const QString &personagem,
                       const QString &texto)>
        LogCampaign;
    std::function<QString(const QString &id)> NomeRaca;
    std::function<QString(const QString &id)> NomeModelo;
    std::function<void()> LimpaDetalhe;
    // The advancement page's EdtNEP.
    std::function<QString()> NEP;
    // dados.raca ages of a race id.
    std::function<TIdadesRaca(const QString &idRaca)> Idades;
    // dados.raca heights (cm) and weights (kg) of a race id.
    std::function<TMedidasRaca(const QString &idRaca)> Medidas;
    // Uteis::LookupID on the rules database: 0 when no row has the name.
    std::function<int(const QString &tabela, const QString &campo, const QString &valor)> LookupID;
    // The rating form answering about user idUsu, sized to `medida`.
    std::function<void(const QString &idUsu, QWidget *medida)> Avalia;
    // The online token picker, opened for EdtToken (CallingFormName already "FrmPersona").
    std::function<void()> Busca;
    // The campaign members' grid (TFrmPersona.MontaCMP).
    std::function<void(QTableWidget *grade)> MontaCMP;
    // Leaving the campaign: the signed-in user's rating of the master ("" without one), the
    // reason the rating form adds to its remark, the confirmation (question 180 with the
    // character and campaign it asks about), and the leave itself on the server (thrown
    // on refusal), after which the page reassembles the character through Montar.
    std::function<QString(const QString &idMestre)> AvaliacaoMestre;
    std::function<void(const QString &nota)> NotaAvaliacao;
    std::function<void(const QString &texto, int idPer, const QString &idCmp)> PerguntaSair;
    std::function<void(const QString &idPer, const QString &idCmp)> SairCampanha;
    // The deity, domain and organisation lists' reads (rules database; the campaign's own
    // organisations from the server).
    TLeitorListas Listas;
    // World ids: the party's (the server's PosicaoGrupo, which players may ask) and the
    // campaign row's ID_MUN.
    std::function<QString()> MundoGrupo;
    std::function<QString(const QString &idCmp)> MundoCampanha;
    // The world map for a world, and the places form; null, or not available: not in
    // this version.
    std::function<void(qint64 idMundo)> AbreMapa;
    std::function<void()> AbreLocais;
    std::function<bool()> MapaDisponivel;
    std::function<bool()> LocaisDisponivel;
    // The glossary address of Config.ini, and opening an address outside the program.
    std::function<QString()> Glossario;
    std::function<void(const QUrl &)> AbreUrl;
    // The race block: the allowed races' names as a comma list (Uteis::ListRows, names
    // only), the rules it reads, the campaign config reloaded, the dice and today's date,
    // the engine's feats and languages rebuilt, and the advancement page.
    std::function<QString(const QString &condicao)> ListaRacas;
    std::function<IRegrasRaca *()> RegrasRaca;
    std::function<void()> LerConf;
    std::function<int(int faces)> RollDie;
    std::function<QString()> Hoje;
    std::function<void()> SetaTalentos;
    std::function<void()> MontaIdiomas;
    std::function<IFormNiveis *()> Niveis;
    // comum.caracteristicas CARACTERISTICA names meeting the condition, a comma list.
    std::function<QString(const QString &condicao)> ListaCaracteristicas;
    // dados.classe PRE_REQUISITOS of a class id ("" for an id that is no whole number).
    std::function<QString(const QString &idClasse)> PreRequisitosClasse;
    // The template and permanent-form blocks' rules.
    std::function<IRegrasModelos *()> RegrasModelos;
    // The sheet's and the tracker's channel pollers at an interval.
    std::function<void(int intervalo)> Retornos;
    // Closing: the recalculation, the tabletop, the sheet's poller, the hub, the sheet form.
    std::function<void()> CalculoAtivos;
    std::function<void()> FechaVTT;
    std::function<void()> ParaRetorno;
    std::function<void()> MostraHub;
    std::function<void()> MostraFicha;
    std::function<QString()> CampoAdm;
    std::function<void()> FechaJanela;
    // A reading page shown in its own window with a print button; `imagens` are the web
    // pictures it may show.
    std::function<void(const QString &titulo, const QString &html, const QList<QUrl> &imagens)> MostraPagina;
    // A sheet form this version can show; without one, closing ends the visit.
    std::function<bool()> FichaDisponivel;
    std::function<bool()> CalculoMostrado;
};

class TFrmPersona : public TPaginaPersonagem {
public:
    explicit TFrmPersona(QWidget *parent = nullptr);
    ~TFrmPersona() override;

    static TLigacoesPersona &Ligacoes();
    static TLigacoesPersona LigacoesPadrao();

    // Opening and layout.
    void FormShow();
    void TShowTimer() override;
    void TResizeTimer() override;
    void ActEdita();
    void ActCMP();
    void MontaCMP();
    // Rates the member of the chosen row (the master rates from his own screens).
    void BtnAvaliarClick();
    // Leaving the campaign: asked once the master is rated; answer 181 takes the character
    // and campaign the question was asked about out on the server.
    void BtnCmpSairClick();
    void SairCampanha(const QString &idPer, const QString &idCmp);
    // The strip.
    void Habilita();
    void Desabilita();
    // The languages grid and the choice list from the character's languages as computed.
    void MostraIdiomas();
    void Entrada(int entrada) override;
    // The common change handler of the page's 31 fields.
    void EdtNomeChange(QObject *sender);
    // Race and languages.
    void CmbRacClick();
    void BtnSetRacClick();
    void BtnAddIDMClick();
    void GridIDMCellClick(int coluna, int linha);
    // Body, looks and alignment.
    void EdtAlturaChange();
    // Age, height and weight are checked as the user leaves them; the reason shows beside
    // them. True when all three pass (the save runs the same checks first).
    void ConfereCampo(QLineEdit *campo);
    bool ConfereMedidas();
    // A cleric chooses two domains: the line under the grid says how many are missing.
    void MostraNotaDominios();
    void CmbTpCabChange(QObject *sender);
    void EdtTpCabExit(QObject *sender);
    void CmbTen1Change();
    // The avatar and token previews.
    void EdtLinkChange();
    void EdtTokenChange();
    // Deity, domains, schools and organisations: the lists built on a combo's first click
    // after each fill; the deity, domain ids and organisation ids kept in the character
    // state at once.
    void CmbDivindadeClick();
    void CmbDivindadeChange();
    void BtnDelDivClick();
    void CmbDOMClick();
    void BtnAddDOMClick();
    void BtnDelDOMClick();
    void GridDOMCellClick(int coluna, int linha);
    void BtnDelEscClick(QComboBox *escola);
    void CmbOrgClick(QComboBox *combo);
    void CmbOrg1Change();
    void BtnDelOrgClick(QObject *sender);
    // Traits and defects: one list for the three combos of a kind, built on the first click.
    void CmbCar01Click();
    void CmbDef01Click();
    // Templates: the lists built on the first click after each load, choosing, applying
    // and removing; slot 1 or 2.
    void CmbModClick(int slot);
    void CmbModChange(int slot);
    void BtnSetModClick(int slot);
    void BtnDelModClick(int slot);
    // Permanent forms.
    void CmbFormaClick();
    void CmbFormaChange();
    void RbFrm01Change();
    void BtnSetFrmClick();
    void BtnDelFrmClick();
    // The page's total level adjustment: race or form, and both templates' fields.
    int AjusteTotal() const;
    // Saving and cancelling.
    void BtnSalvarClick();
    bool Salvar();
    void BtnCancelClick();
    // The character's description page, from the fields as they stand.
    void BtnImprimirClick();
    // Look-ups and the campaign page's world buttons.
    void Leitura(QComboBox *combo, const QString &tabela, const QString &campo, int tipo);
    void BtnInfSexClick();
    void BtnMapaClick();
    void BtnLocaisClick();
    // Leaving.
    void BtnCloseClick() override;
    void FormClose();

    // The glossary address when it is an http or https address with a host.
    static QUrl EnderecoGlossario(const QString &texto);

    // Components.
    QStackedWidget *TCPersona = nullptr;
    QWidget *TabEdita = nullptr;
    QWidget *TabCamp = nullptr;
    QScrollArea *ScrCaract = nullptr;
    QWidget *LayFndCarct = nullptr;
    QWidget *LayCaract = nullptr;
    QWidget *LayScroll = nullptr;
    QLineEdit *EdtNome = nullptr;
    QComboBox *CmbRac = nullptr;
    QToolButton *BtnSetRac = nullptr, *BtnInfRac = nullptr;
    QWidget *LayModelos = nullptr;
    QComboBox *CmbMod = nullptr, *CmbModNv = nullptr;
    QToolButton *BtnSetMod = nullptr, *BtnInfMod = nullptr, *BtnDelMod = nullptr;
    QLineEdit *EdtModAjst = nullptr;
    QLineEdit *EdtApelido = nullptr;
    QWidget *LayCaracter = nullptr;
    QWidget *LayIDM = nullptr;
    QComboBox *CmbIDM = nullptr;
    QToolButton *BtnAddIDM = nullptr;
    QTableWidget *GridIDM = nullptr;
    QWidget *LayDivDom = nullptr, *LayDiv = nullptr, *LayDOM = nullptr;
    QComboBox *CmbDivindade = nullptr, *CmbDOM = nullptr;
    QToolButton *BtnInfDiv = nullptr, *BtnDelDiv = nullptr, *BtnInfDon = nullptr, *BtnAddDOM = nullptr,
                *BtnDelDOM = nullptr;
    QTableWidget *GridDOM = nullptr;
    QLabel *LbDomNota = nullptr; // how many domains a cleric still has to choose
    QComboBox *CmbCorCab = nullptr, *CmbTpCab = nullptr, *CmbCorEye = nullptr, *CmbCorPele = nullptr;
    QLineEdit *EdtCorCab = nullptr, *EdtTpCab = nullptr, *EdtCorEye = nullptr, *EdtCorPele = nullptr;
    QComboBox *CmbOrg1 = nullptr, *CmbOrg2 = nullptr;
    QToolButton *BtnInfOrg1 = nullptr, *BtnDelOrg = nullptr, *BtnDelOrg2 = nullptr, *BtnInfOrg2 = nullptr;
    QComboBox *CmbSx = nullptr;
    QToolButton *BtnInfSex = nullptr;
    QLineEdit *EdtLink = nullptr;
    TPaginaLeitura *WBImagem = nullptr;
    QWidget *LayEsc = nullptr;
    QComboBox *CmbEscEsp = nullptr, *CmbEscPro1 = nullptr, *CmbEscPro2 = nullptr;
    QToolButton *BtnDelEsc = nullptr, *BtnInfEsc = nullptr, *BtnDelEscP1 = nullptr, *BtnDelEscP2 = nullptr;
    QDateEdit *DataNac = nullptr;
    QLineEdit *EdtToken = nullptr;
    QToolButton *BtnBusca = nullptr;
    TPaginaLeitura *WebToken = nullptr;
    QLabel *LbDesc = nullptr;
    QLabel *LbCarNota = nullptr; // why an age, height or weight is refused
    QLineEdit *EdtOutros = nullptr;
    // MemNatal, MemTracos, MemObjetivo, MemLema, MemRobe, MemVicio, MemComida, MemItens,
    // MemHistoria: the background's tag order.
    std::array<QPlainTextEdit *, Historico::Quantos> Mem{};
    QFrame *pRectHist = nullptr;
    QWidget *LayCarObr = nullptr;
    QFrame *ImgObriga = nullptr;
    QLineEdit *EdtIdade = nullptr, *EdtAltura = nullptr, *EdtPeso = nullptr;
    QComboBox *CmbSexo = nullptr, *CmbTAM = nullptr, *CmbTen1 = nullptr, *CmbTen2 = nullptr;
    QWidget *LayPerCaract = nullptr, *LayDefeitos = nullptr;
    std::array<QWidget *, 3> LayCar{}, LayDef{};
    std::array<QComboBox *, 3> CmbCar{}, CmbDef{};
    QToolButton *BtnInfCarac = nullptr;
    QComboBox *CmbForma = nullptr, *CmbFrmNv = nullptr;
    QToolButton *BtnSetFrm = nullptr, *BtnInfFrm = nullptr, *BtnDelFrm = nullptr;
    QLineEdit *EdtFrmAjst = nullptr;
    QRadioButton *RbFrm01 = nullptr, *RbFrm02 = nullptr, *RbFrm03 = nullptr;
    QWidget *LayMod2 = nullptr;
    QComboBox *CmbMod2 = nullptr, *CmbModNv2 = nullptr;
    QToolButton *BtnSetMod2 = nullptr, *BtnInfMod2 = nullptr, *BtnDelMod2 = nullptr;
    QLineEdit *EdtModAjst2 = nullptr;
    QWidget *LayBotoes = nullptr;
    QToolButton *BtnSalvar = nullptr, *BtnImprimir = nullptr, *BtnCancel = nullptr;
    // The campaign page.
    QLabel *LbNmCMP = nullptr;
    QPlainTextEdit *MemCamp = nullptr;
    QTableWidget *GridPlays = nullptr;
    QPushButton *BtnAvali = nullptr, *BtnCmpSair = nullptr;
    QWidget *LayMap = nullptr;
    QPushButton *BtnMapa = nullptr, *BtnLocais = nullptr;

    // A race was applied during this visit (set by the race editor).
    bool RacaAplicada = false;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *alvo, QEvent *evento) override;

private:
    void Preenche();
    void Novo();
    TPaginaIdentidade Pagina() const;
    TContextoIdentidade Contexto() const;
    TServicosIdentidade Servicos();
    bool Pronto() const;
    void Obrigatorio(bool mostra);
    void Remonta();
    // The template of slot 1 or 2 taken off, its adjustment with it (the second's too
    // for slot 1, whose row then hides).
    void TiraModelo(int slot);
    // The size and alignment a race, template or form sets (an empty one leaves its combo
    // alone); the size shown is the one the rules use.
    void MostraAplicado(const QString &tamanho, const QString &tendencia1 = {}, const QString &tendencia2 = {});
    // The level values for the total the page holds, shown on the advancement page and
    // written to the sheet's [Niveis].
    void MostraNiveis();
    int MetodoForma() const;
    void ListaCaracteristicas(const std::array<QComboBox *, 3> &combos, int tipo);

    bool m_fechando = false;
    bool m_incompleto = false;
    bool m_ampliar = false; // the first layout since showing is still to come
    std::array<bool, 2> m_modelosListados{}; // each slot's list built since the last load
    int m_metodoFormas = 0;                   // the method kind CmbForma's list was built for
};

extern TFrmPersona *FrmPersona;
