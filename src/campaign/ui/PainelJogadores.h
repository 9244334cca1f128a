#pragma once
// The players-and-invitations block of the campaign form's settings page: personal and
// open invitations, applicants, members with and without a character, messages,
// ratings, removal, a player's sheet and the hand-over of the campaign.

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TFrmCampanha;

class TPainelJogadores : public QWidget {
    Q_OBJECT
public:
    // Columns of the two grids.
    enum { ScID_CON = 0, ScID_USU = 1, ScFone = 2, ScUsua = 3, ScSit = 4 };
    enum { ScCID_USU = 0, ScCID_PER = 1, ScFone2 = 2, ScCUsu = 3, ScCPer = 4 };

    TPainelJogadores(TFrmCampanha *form, QWidget *parent);
    ~TPainelJogadores() override;

    void BtnID_PERClick();
    void BtnConvitesClick();
    void MontaConvites();
    void GridConvitesCellClick(int coluna, int linha);
    void GridPlaysCellClick(int coluna, int linha);
    void BtnMsgClick();
    void BtnMsgPDJClick();
    void BtnAvaliacoesClick();
    void BtnAvaliarClick();
    void BtnAceitaClick();
    void BtnRecusaClick();
    void BtnFichasClick();
    void BtnTransfClick();
    void BtnRemoverClick();
    // Question 40's "Sim", for the character and user it was asked about.
    void RemoveComPersonagem(const QString &idCmp, const QString &idUsu, const QString &idPer, const QString &nome);
    // The title rows' colour for the theme.
    static QString CorTitulo(int tema);

    QLineEdit *EdtID_PER = nullptr;
    QPushButton *BtnID_PER = nullptr, *BtnConvites = nullptr;
    QTableWidget *GridConvites = nullptr, *GridPlays = nullptr;
    QWidget *LaySolicitado = nullptr, *LayAceites = nullptr, *LayActBot = nullptr, *LayFim = nullptr;
    QPushButton *BtnAceita = nullptr, *BtnRecusar = nullptr, *BtnAvaliacoes = nullptr;
    QPushButton *BtnAvaliar = nullptr, *BtnRemover = nullptr, *BtnFichas = nullptr, *BtnTransf = nullptr;
    QPushButton *BtnMsg = nullptr, *BtnMsgPDJ = nullptr;

private:
    void Dimensiona();
    void PoeBotao(QPushButton *b, QTableWidget *g, int linha, bool visivel);
    int AddLinha(QTableWidget *g, const QStringList &valores);
    QString Celula(QTableWidget *g, int linha, int coluna) const;
    void Progresso(const QString &texto);
    void VaiParaLista();
    void AbreAvalia(const QString &idUsu, bool soLeitura);
    void AbreEnviar(const QString &idUsu);

    TFrmCampanha *vForm;
};
