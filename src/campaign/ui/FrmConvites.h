#pragma once
// The player's invitation inbox: the invitations addressed to him and the open ones of
// other campaigns, a campaign's master and members with their ratings, the campaign's
// rules page, and the answers: accept, refuse, or join with a new character.

#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;
class QTableWidget;
class QTimer;
class TPaginaLeitura;
struct TContextoResposta;

class TFrmConvites : public QWidget {
    Q_OBJECT
public:
    enum { ScID_CMP = 0, ScID_MST = 1, ScTipo = 2, ScCampanha = 3, ScID_CON = 4, ScSit = 5 };
    enum { ScCID_USU = 0, ScCUsu = 1, ScCPer = 2 };

    explicit TFrmConvites(QWidget *parent = nullptr);
    ~TFrmConvites() override;

    // Asks a character's name ("Nome do Personagem", "Nome"); false when given up. Tests replace it.
    static std::function<bool(QString &nome)> &PedeNome();

    void FormShow();
    // 0 list, 1 create a character for the accepted invitations, 2 accept them without one.
    void MontaConvites(int resposta);
    void GridConvitesCellClick(int coluna, int linha);
    void CriaPersonagem(bool aceitou, const QString &idConvite, const QString &idCmp);
    void BtnAceitaClick();
    void BtnRecusaClick();
    void BtnAvaliacoesClick();
    void BtnTutoriaClick();
    void BtnCloseClick();
    // The campaign rules page of Sessao().vID_CMP, loaded with LerConf, into WBConvite.
    void MontaPagina();

    bool PrimeiraListagem() const { return vPrimeira; }

    QLabel *LbTopo = nullptr;
    QTableWidget *GridConvites = nullptr, *GridPlays = nullptr;
    TPaginaLeitura *WBConvite = nullptr;
    QWidget *LayAceita = nullptr;
    QPushButton *BtnAceita = nullptr, *BtnRecusa = nullptr, *BtnAvaliacoes = nullptr, *BtnClose = nullptr,
                *BtnTutoria = nullptr;
    QTimer *TResize = nullptr;

protected:
    void resizeEvent(QResizeEvent *ev) override;
    void showEvent(QShowEvent *ev) override;
    void closeEvent(QCloseEvent *ev) override;

private:
    int AddLinha(const QString &cmp, const QString &mst, const QString &tipo, const QString &nome, const QString &id,
                 const QString &sit);
    QString Celula(QTableWidget *g, int linha, int coluna) const;
    void Pergunta(int numero, const QString &texto, const QStringList &botoes, const QString &idConvite,
                  const QString &idCmp, const QString &nome);
    void Responder60(const TContextoResposta &r);
    void Criar(const TContextoResposta &r);
    void Recusar(const QString &idConvite, const QString &idCmp);
    void ContinuaHub();

    bool vPrimeira = true;
    bool vSegura = false;   // this listing asked question 60 or told a refusal: the hub's chain waits
};

extern TFrmConvites *FrmConvites;

namespace CampanhaUi {
// Wires the hub's inbox and rating openers.
void LigarConvites();
}
