#pragma once
// The shape-changing page "Alterações e Formas": the character's shape abilities, the
// creatures each allows, the stat block of the chosen shape in the web view, and the
// button that takes the shape (paying a daily use or a prepared spell) and ends it
// (the hit points converted back). Created once and only shown and hidden afterwards;
// the choice and the worn state live in the sheet's [Forma] keys.
//
// The rules are Formas:: (src/character/shapes); the stat block is IMontaForma; whatever
// lies outside the page goes through TLigacoesFormas.

#include "PaginaPersonagem.h"
#include "BonusForma.h"
#include "ConsultaFormas.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QTableWidget;
class QTimer;
class QToolButton;
class TPontosVidaForma;
class TGuiaPersonagem;
class TPaginaLeitura;

// What the stat block is built from (the merged body and mind of the chosen shape).
struct TPedidoForma {
    QString habilidade, metodo, entrada, linhaFonte;
    QString registroMonstro, registroModelo, registroTipo;
    Formas::Talentos talentos{};
    Formas::Pericias pericias{};
    int dadosVida = 0;
    Formas::Atributos atributos{};
    QString armadura;
    QString bonus = QStringLiteral("0");
};

// The shape's stat block: builds it into the page's web view and leaves what the other
// forms read of the shape.
class IMontaForma {
public:
    virtual ~IMontaForma() = default;
    virtual void MontaMON(TPaginaLeitura *pagina, const TPedidoForma &pedido) = 0;
    // The form's Constitution modifier left by the last build.
    virtual int ModConForma() const = 0;
    // The shape's attack names (the dice form's list), empty names kept in place.
    virtual QStringList Ataques() const = 0;
    // The same attacks with their numbers, ten fields each (item id, name, dice count, die,
    // multiplier, threat, base, attack bonus, damage bonus, text): what the dice form rolls.
    virtual QList<QStringList> TabelaAtaques() const { return {}; }
    virtual bool SimilaresMagia() const = 0;
    // The shape's creature summary (vIniciAlvo) and its ally-kind summary; "" before a build.
    virtual QString Resumo() const { return {}; }
    virtual QString ResumoAliado() const { return {}; }
    virtual QString Tamanho() const { return {}; }
    // The form's fast healing left by the last build.
    virtual int CuraForma() const { return 0; }
};

struct TLigacoesFormas {
    // A strip entry carried out by the character window (Guia::Entrada).
    std::function<void(int entrada, QWidget *origem)> Navega;
    std::function<void(const QString &)> OK;
    std::function<void(const QString &)> Erro;
    std::function<void(const QString &texto, const QString &b1, const QString &b2, const QString &b3, int numero)>
        Pergunta;
    // The open character's sheet saved (Uteis::GravaFicha); false when refused or failed.
    std::function<bool()> GravaFicha;
    // A daily use of a feature spent (the levels page's routine, continuing at once).
    std::function<void(const QString &idTalento)> BaixaTalDia;
    // The sheet's hit-point setter: change kind, damage, current value.
    std::function<void(int tp, const QString &dano, const QString &atual)> SetaPVFicha;
    std::function<void()> CalculoBase;
    std::function<void()> CalculoAtivos;
    // The sheet's poller at an interval, and its refresh: back-off cleared and one poll now.
    std::function<void(int intervalo)> RetornoFicha;
    std::function<void()> RetornoAgora;
    // The board: its scene's [Geral] Open read again (Uteis::LerVTT); the board opened.
    std::function<QString()> VTTAberto;
    std::function<void()> AbreVTT;
    std::function<void()> FechaVTT;
    std::function<bool()> VTTVisivel;
    // The rules browser from this page; the dice form on the "Ataque" kind.
    std::function<void(QWidget *origem)> Descricao;
    std::function<void()> Rolagens;
    std::function<void()> FinalizaFicha;
    // Leaving: the hub shown and its list refilled; the hub's character-id field.
    std::function<void()> MostraFicha;
    std::function<void()> MostraHub;
    std::function<void()> ListaHub;
    std::function<QString()> CampoAdm;
    std::function<void()> LimpaPersonagem;
    std::function<void()> LimpaCampanha;
    // The origins of the active effects of an owner key in the campaign (campanha.ativos ORG).
    std::function<QStringList(const QString &dono)> OrigensAtivas;
    // Whose turn it is in a campaign (campanha.campanha TURNO, "PDJ_" + character id).
    std::function<QString(qint64 idCampanha)> Turno;
    // The campaign's permitted sources (comma list, blank for all).
    std::function<QString()> Fontes;
    // The benefit string of an active effect of an owner key (campanha.ativos BENEFICIOS).
    std::function<QString(const QString &dono, const QString &origem)> BeneficioAtivo;
    // A character's item: its name and CUSTOM text (campanha.itens).
    std::function<std::pair<QString, QString>(const QString &idPer, const QString &idItem)> ItemPersonagem;
    // The catalogue's picture of a creature (imagens.monstro IMAGEM), web addresses only.
    std::function<QString(qint64 idMonstro)> ImagemCriatura;
    // The shape's current value written to the server (campanha.personagem PV).
    std::function<bool(int atual)> GravaPV;
    // The callback to the master ("E", "MST", campaign id, "0").
    std::function<void(const QString &idCmp, const QString &comando)> AvisaMestre;
    std::function<void()> TesteEstabilizar;
    // The character engine's death routine; false when it did not run.
    std::function<bool()> Morte;
    // A condition of the character switched through the effects service.
    std::function<void(const QString &ad, const QString &id)> SetaAcao;
    // The board's token bar of the character.
    std::function<void(const QString &texto)> TokenPV;
};

class TFrmFormas : public TPaginaPersonagem {
public:
    explicit TFrmFormas(QWidget *parent = nullptr);
    ~TFrmFormas() override;

    static TLigacoesFormas &Ligacoes();
    static TLigacoesFormas LigacoesPadrao();
    // The stat block's builder; null: the page's own.
    static IMontaForma *&Montador();
    IMontaForma &Monta();
    // Question 4's "Sim" spends the prepared spell (registered once).
    static void RegistraRespostas();

    void FormShow();
    void TShowTimer() override;
    void TResizeTimer() override;
    // Strip entry 0..12 (Guia::Entrada).
    void Entrada(int entrada) override;
    void BtnVTTClick();
    void BtnRolaClick() override;
    void BtnFinalizaClick() override;
    void BtnCloseClick() override;
    void BtnRefreshClick();

    void MontaLista();
    void CmbLstFRMChange();
    void CmbFRMChange();
    void BtnFormaClick();
    void ConjuraBaixa();

    // The bonuses kept in the shape: the list and the shape's rows, a click, "Concluir"
    // (kept list, rows, the stat block again without rebuilding the list), the panel.
    void MontaBonus();
    void GridBonusCellClick(int coluna, int linha);
    void BtnDefineClick();
    void BtnBonusClick();
    void BtnFechaClick();
    const Formas::TListaBonus &ListaBonus() const { return m_bonus; }
    // The character's first class: the shape's rows evaluate their level formulas with it.
    static int PrimeiraClasse();

    // The shape's hit points (kinds of PontosVidaForma) and Enter in the box.
    void SetaPV(int tp, const QString &dan, const QString &atu);
    void EdtPVKeyDown();
    TPontosVidaForma &PontosVida();

    // What the page holds of the chosen ability.
    const QString &Metodo() const { return m_metodo; }
    const QString &LinhaFonte() const { return m_linhaFonte; }
    bool Vestida() const;
    const std::optional<TPedidoForma> &UltimoPedido() const { return m_pedido; }

    QWidget *LayPV = nullptr;
    QToolButton *BtnPV = nullptr;
    QLineEdit *EdtPV = nullptr;
    QWidget *BoxMid03 = nullptr;
    QToolButton *BtnForma = nullptr;
    QLabel *LbTop22 = nullptr;
    QWidget *BoxMid04 = nullptr;
    QToolButton *BtnRefresh = nullptr;
    QToolButton *BtnBonus = nullptr;
    QFrame *pBonus = nullptr;
    QTableWidget *GridBonus = nullptr;
    QToolButton *BtnDefine = nullptr;
    QToolButton *BtnFecha = nullptr;
    QComboBox *CmbLstFRM = nullptr;
    QComboBox *CmbFRM = nullptr;
    TPaginaLeitura *WBForma = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    Formas::TPersonagemForma personagem() const;
    void paginaInicial();
    void ativa(const Formas::THabilidade &h);
    void desativa();
    bool grava();
    void mostraPV(const QString &texto);
    std::optional<Formas::THabilidade> habilidadeAtual() const;
    void criaBonus();
    void mostraBonus();
    void gravaBonus(const QList<Formas::TBeneficioForma> &linhas);
    void posicionaBonus();

    QString m_metodo;
    QString m_linhaFonte;
    std::optional<TPedidoForma> m_pedido;
    bool m_guardaPV = false;
    Formas::TListaBonus m_bonus;
    std::unique_ptr<TPontosVidaForma> m_pv;
};

extern TFrmFormas *FrmFormas;

struct TVizinhosCanalJogador;
namespace FormasUi {
// The sheet's dispatcher reaches the worn shape: the master's hit points and the turn start.
void LigaCanal(TVizinhosCanalJogador &v);
}

// The sheet's [Forma] keys.
namespace FormaFicha {
QString Le(const QString &chave);
void Grava(const QString &chave, const QString &valor);
}
