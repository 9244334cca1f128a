#pragma once
// The spells page "Magias e Similares" of the character, creature or ally the calling
// forms name: the source combo, the slot grid, the spell grid's frame and the character's
// strip (entry 10 prints the spellbook; rolls and end of turn after it). Created once and
// only shown and hidden afterwards; its four spell lists are saved to the sheet whenever
// it is left in the sheet and shape contexts, with the change log of a player's edits.
//
// Whose spells and which sources are Magias::Contexto and Magias::Fontes; the lists are
// Magias::TListasMagia. Everything outside the page goes through TLigacoesMagias.

#include "PaginaPersonagem.h"
#include "AlvosMagia.h"
#include "Conjuracao.h"
#include "DescricaoMagia.h"
#include "GradeMagias.h"
#include "Grimorio.h"
#include "ListasMagia.h"
#include "MarcasListas.h"
#include "PaginaMagias.h"
#include "SlotsMagias.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QRadioButton;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QTableWidget;
class QTextEdit;
class QTimer;
class QToolButton;
class QVBoxLayout;
class TGuiaPersonagem;
class TPainelArmaMagia;
class TLinhaItem;

struct TLigacoesMagias {
    // A strip entry carried out by the character window's own handler (Guia::Entrada).
    std::function<void(int entrada, QWidget *origem)> Navega;
    std::function<void(const QString &)> Alerta;
    std::function<void(const QString &)> Erro;
    // The open character's sheet saved (Uteis::GravaFicha); false when refused or failed.
    std::function<bool()> GravaFicha;
    // The campaign log (campaign, user, character, text) and the turn log.
    std::function<void(const QString &texto)> LogCampanha;
    std::function<void(const QString &texto)> LogTurno;
    std::function<QString(qint64 idMagia)> NomeMagia;
    std::function<QString(qint64 idDominio)> NomeDominio;
    // dados.classe names with a spell list, by name.
    std::function<QStringList()> ClassesConjuradoras;
    // The sheet form's poller at this interval (when the sheet exists).
    std::function<void(int intervalo)> RetornoFicha;
    // The sheet form's print timer: its view rebuilt (Tag 0), or its base values first (-1).
    std::function<void()> ImprimeFicha;
    std::function<void()> RefazFicha;
    std::function<void()> CalculoAtivos;
    // Leaving: the sheet form shown; the hub shown and its list refilled; the hub's
    // character-id field; the board closed; the board's marked targets unmarked.
    std::function<void()> MostraFicha;
    std::function<void()> MostraHub;
    std::function<void()> ListaHub;
    std::function<QString()> CampoAdm;
    std::function<void()> FechaVTT;
    std::function<void()> DesmarcaVTT;
    // The board: its scene's [Geral] Open read again (Uteis::LerVTT); the board opened.
    std::function<QString()> VTTAberto;
    std::function<void()> AbreVTT;
    // The sheet's end-of-turn item shown, and its end of turn.
    std::function<bool()> FimTurnoFicha;
    std::function<void()> FinalizaFicha;
    // The rules browser from this page.
    std::function<void(QWidget *origem)> Descricao;
    // The dice form on the "Outras" kind, with its accumulated result cleared first in
    // the tracker context.
    std::function<void()> Rolagens;
    std::function<void()> LimpaRolagem;
    // The tracker: its poller, its turn button ("Próximo" when it ends the turn) and
    // press, its selected row re-selected unless a player character or an ally.
    std::function<void(int intervalo)> RetornoRastreador;
    std::function<QString()> TextoTurnoRastreador;
    std::function<void()> FinalizaRastreador;
    std::function<void()> ReselecionaRastreador;
    // The campaign config's [Config] Ultima (the last-played date) saved; false when refused.
    std::function<bool(const QString &data)> GravaUltima;
    // The page viewer (TFrmWeb): created and shown, then one tab per page (page 1 the
    // first tab). Null until the viewer lands.
    std::function<void()> AbreWeb;
    std::function<void(const QString &titulo, const QString &html, int pagina)> AddPage;
    // A question whose answer reads the dialog's tag number and tag text.
    std::function<void(const QString &texto, int numero, int tag, const QString &tagString)> PerguntaTag;
    // A ledger row inserted (campanha.itens): the new id; a refusal throws.
    std::function<int(TLinhaItem &linha)> GravaLinhaItem;
    // The user's note on a spell written as one row (comum.magia); false when refused or failed.
    std::function<bool(const Magias::TNotaMagia &nota)> GravaNota;
    // Leaving the page in a context that drops the character (closing to the hub).
    // The user's own note on a spell under a condition (comum.magia NOTA), "" when none.
    std::function<QString(const QString &condicao)> NotaMagia;
    std::function<void()> LimpaPersonagem;
    std::function<void()> LimpaCampanha;

    // Casting. The question dialog (text, buttons, question number).
    std::function<void(const QString &texto, const QString &b1, const QString &b2, const QString &b3, int numero)>
        Pergunta;
    // The combat target list read afresh (rebuilt first from the tracker when empty there).
    std::function<void()> LeAlvos;
    // The campaign's player characters (campanha.personagem TP 'PDJ').
    std::function<QList<Magias::TPersonagemAlvo>()> PersonagensCampanha;
    // The caster's own item rows (campanha.itens ID, ID_ITEM, ATUAL), in ID order.
    std::function<QList<Magias::TLinhaInventario>()> Inventario;
    // One column of one of those rows written; false when refused or failed.
    std::function<bool(qint64 idLinha, const QString &coluna, double valor)> GravaItem;
    // The charges of the held item (by rules id) that grants a spell-like ability.
    std::function<std::optional<Magias::TCargasItem>(qint64 idItem)> LeCargas;
    // "|MSG|#Atenção# ..." to the master; false when refused.
    std::function<bool(const QString &texto)> AvisaMestre;
    // The current action id and whether a test is being asked (the test-open flag).
    std::function<QString()> AcaoAtual;
    std::function<bool()> TesteAberto;
    // The test dialog with its request values (test name, DC, bonus; none keeps the bonus).
    std::function<void(const QString &nome, int cd, std::optional<int> bonus)> AbreTeste;
    // The effect handed to the targets (the delivery); null until it lands.
    std::function<void(const QStringList &alvos, bool rolaRM)> Entrega;
    // A component row clicked: the items form ready to buy that item (the row's "Gasta").
    std::function<void(qint64 idItem, const QString &gasta)> CompraComponente;
    // The weapon panel's "Listar nos Ataques em Rolagens": the weapon made an attack.
    std::function<void()> ArmaNosAtaques;
    // Who casts: the open character, or the tracker's selected combatant.
    std::function<QString()> NomeConjurador;
    // The turn log under a name.
    std::function<void(const QString &nome, const QString &texto)> LogConjuracao;
    // The dice form shown, and brought to the front.
    std::function<bool()> RolagensVisivel;
    std::function<void()> MostraRolagens;
};

class TFrmMagias : public TPaginaPersonagem {
public:
    explicit TFrmMagias(QWidget *parent = nullptr);
    ~TFrmMagias() override;

    static TLigacoesMagias &Ligacoes();
    static TLigacoesMagias LigacoesPadrao();

    // The next showing rebuilds the source combo and reloads the lists.
    void Reconstroi() { m_reconstruir = true; }
    // The dice form hands over a kind: "HSM" opens on the spell-like abilities once shown.
    void PedeModo(const QString &modo) { m_modoPedido = modo; }
    bool Reconstruir() const { return m_reconstruir; }
    // The page's lists (edited by the list handlers; saved on hide and close).
    Magias::TListasMagia &Listas() { return m_listas; }
    Magias::TContexto Contexto() const;

    void FormShow();
    void TShowTimer() override;
    void TResizeTimer() override;
    // Strip entry 0..12 (Guia::Entrada), 13 rolls, 14 end of turn.
    void Entrada(int entrada) override;
    void BtnVTTClick();
    void BtnRolaClick() override;
    void BtnFinalizaClick() override;
    void BtnCloseClick() override;
    void BtnFechaClick();
    void FormHide();
    void FormClose();
    void ChkAllClaChange();
    void EdtIntChange();

    // The source, circle and filters: the slot grid and the spell grid refilled.
    void CmbClasseChange();
    void CmbCIRChange();
    void EdtContendoChange();
    // TP: 0, 1, 2 the lists, 98 invocations, 99 spell-likes, 3 the class's chosen circle,
    // -1 corrupted magic or a domain.
    void MontaGrid(int TP);
    void OrdenaGrid(int cln);
    // The slot rows of a class recounted after a cast (the same numbers as choosing it).
    void MC_MD(const QString &classe);

    // Opening a spell row: the description at the caster level, what casting reads.
    void GridMAGCellClick(int linha);
    // The page as one bought spell (spell id, class list, caster level, each a text).
    void MontaHSM(const QString &id, const QString &classe, const QString &nivel);
    void CmbPPChange();
    const Magias::TMagiaAberta &Aberta() const { return m_aberta; }
    // The power-point combo's base cost (its tag).
    int CustoBasePP() const { return m_custoBasePP; }

    // The target panel: rows by side, a click marks (and asks a war band's units).
    void MontaAlvos();
    void RbAlvIniChange();
    void GridPlaysCellClick(int linha);
    QList<Magias::TLinhaAlvoMagia> AlvosMarcados() const;
    // Casting: the button (step 0), an answer's step, the DC roll's return.
    void BtnConJurarClick();
    void Conjurar(int parte);
    void RetomaMagia(int cd);
    // The concentration test's outcome: the cast goes on, or fails spending its slot.
    void RetomaConcentracao(bool passou);
    QString NomeConjurador() const;
    // The questions whose answers resume a cast, registered once.
    static void RegistraRespostas();
    // The spell's metamagic list as the dice form writes it back after a roll.
    void GravaMetaPreparada(const QString &lista);
    // The spell view's marks ("Conhecida", "Favoritar", "Preparadas"), the spellbook box
    // and the personal note (saved when the memo is left, the spell closed or another opened).
    void ChkConChange();
    void ChkAdicionalChange();
    void MemNotasExit();
    // The printed spellbook: the listed spells, one block per tick, a viewer tab per page.
    void Imprimir();
    void TPrintTimer();
    bool Imprimindo() const { return m_impressao.ativa; }
    // Question 80's "Sim": the writing-cost row of the spell the question carried.
    static void LancaCustoGrimorio(const QString &tagString, int tag);
    // A new day: no casts today, on the page and in the slot grid.
    void ZeraContadores();
    Magias::TEstadoConjuracao estadoConjuracao;
    QStringList alvosSelecionados;
    QString nomeBando;
    bool perguntouBando = false;
    enum { ScX = 0, ScPersonagem = 1, ScAliado = 2, ScALV = 3, ScPOS = 4 };

    // Page state read by the description and casting.
    qint64 classeAtual = 0;
    std::optional<Magias::TClasseMagia> registroClasse;
    int nivelConjurador = 0;
    int circuloMax = -1;
    std::array<int, 10> conjuradas{};

    // The sheet view must be rebuilt (or, in a shape, the effects recomputed) before the
    // dice form opens: set by casting, cleared by the roll entry.
    bool refrescaFicha = false;

    // The tracker-side scores and their modifiers (EdtInt, EdtSab, EdtCar).
    int intRastreador = 18, sabRastreador = 18, carRastreador = 18;
    int modInt = 4, modSab = 4, modCar = 4;

    // Components.
    QWidget *LayCab = nullptr;
    QComboBox *CmbClasse = nullptr;
    QWidget *LayAllCla = nullptr;
    QCheckBox *ChkAllCla = nullptr;
    QLineEdit *EdtInt = nullptr;
    QLineEdit *EdtSab = nullptr;
    QLineEdit *EdtCar = nullptr;
    QWidget *LayNV = nullptr;
    QComboBox *CmbNv = nullptr;
    QLabel *LbConMago = nullptr;
    QComboBox *CmbCIR = nullptr;
    QFrame *pPP = nullptr;
    QLineEdit *EdtPP = nullptr;
    QWidget *LayBusca = nullptr;
    QLineEdit *EdtContendo = nullptr;
    QComboBox *CmbEsc = nullptr;
    QComboBox *CmbFiltro = nullptr;
    QComboBox *CmbTst = nullptr;
    QComboBox *CmbRM = nullptr;
    QComboBox *CmbAlc = nullptr;
    QComboBox *CmbComp = nullptr;
    QTableWidget *Grid = nullptr;
    QTableWidget *GridMAG = nullptr;
    QWidget *LaySet = nullptr;
    QLabel *LbMagia = nullptr;
    QToolButton *BtnFecha = nullptr;
    QTextEdit *MemoDesc = nullptr;
    QWidget *Layout2 = nullptr;
    QWidget *LayConPre = nullptr;
    QCheckBox *ChkCon = nullptr;
    QLineEdit *EdtPrep = nullptr;
    QCheckBox *chkFAV = nullptr;
    QCheckBox *ChkAdicional = nullptr;
    QWidget *LayPPG = nullptr;
    QToolButton *BtnConJurar = nullptr;
    QWidget *LayAlvos = nullptr;
    QTableWidget *GridPlays = nullptr;
    QButtonGroup *GrpAlvos = nullptr;
    QRadioButton *RbAlvAli = nullptr;
    QRadioButton *RbAlvIni = nullptr;
    QRadioButton *RbAlvAll = nullptr;
    QComboBox *CmbPP = nullptr;
    QTableWidget *GridComp = nullptr;
    QTextEdit *MemNotas = nullptr;
    TPainelArmaMagia *PArma = nullptr;
    QTimer *TPrint = nullptr;

protected:
    bool eventFilter(QObject *obj, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void preencheFontes();
    void salva();
    void mostraSpell(bool mostra);
    void alturaSlots();
    QWidget *montaBusca(QWidget *pai);
    Magias::TPersonagemSlots personagemSlots(qint64 classe);
    void mostraSlots(const Magias::TSlots &s);
    void limpaGrade();
    bool todasClasses() const;

    int m_colunaOrdenada = -1;
    bool m_ocupado = false;
    Magias::TListasMagia m_listas;
    Magias::TMagiaAberta m_aberta;
    int m_custoBasePP = 0;
    void montaSpell(QWidget *pai, QVBoxLayout *set);
    void marcasSpell(int linha, qint64 id);
    void montaAlvos(QWidget *pai, QVBoxLayout *set);
    Magias::TPedidoConjuracao pedidoConjuracao(int linha);
    void fimConjuracao();
    void escreveSpell(const Magias::TMagia &m, const Magias::TDescricao &d);
    Magias::TConjurador conjurador() const;
    int linhaAberta() const;
    Magias::TBlocoGrimorio blocoImpresso(const QStringList &linha);
    // The print's state: the rows, title and slot rows taken when it started.
    struct TImpressao {
        bool ativa = false;
        int linha = 1, bloco = 1, pagina = 1, blocos = 0;
        QVector<QStringList> linhas;
        QString titulo, personagem, texto;
        std::array<QString, 10> conhecidas, diarias;
    } m_impressao;
    int m_linhaAberta = -1;
    QString m_notaLida;
    bool m_reconstruir = true;
    bool m_preenchendo = true;
    QString m_modoPedido;
    bool m_fechando = false;
};

extern TFrmMagias *FrmMagias;
