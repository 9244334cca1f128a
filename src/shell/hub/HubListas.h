#pragma once

#include <functional>
// The hub's lists and navigation: the buttons of the main page, the list of the user's
// campaigns or player characters, opening an entry, starting a new campaign or a new
// character by name, and the banner clicks. The hub hosts it; the forms it opens come
// through Shell::Abridores().

#include <QWidget>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QToolButton;

class THubListas : public QWidget {
    Q_OBJECT
public:
    explicit THubListas(QWidget *parent = nullptr);

    // List mode: 'X' nothing listed yet (the INI stores do not exist), 'C' campaigns,
    // 'P' player characters.
    QChar Modo() const { return vModo; }
    void SetModo(QChar modo) { vModo = modo; }

    // Roles of a list item: the row's ID and the item's text (NOME, OUTROS and RESUMO,
    // each cut to 50 characters, joined by carriage returns).
    static constexpr int PapelID = Qt::UserRole;
    static constexpr int PapelTexto = Qt::UserRole + 1;

    // Pages.
    void ActInter();
    void ActListar();

    // Handlers.
    void BtnCampClick();
    void BtnPersonaClick();
    void ListaCP();
    void ListBoxItem1Click(QListWidgetItem *item);
    void BtnNovoClick();
    void BtnNovoPerClick();
    void BtnCancPerClick();
    void BtnExpClick();
    void EdtID_PerExit();
    void BtnConvitesClick();
    void BtnDescsClick();
    void BtnAgendaClick();
    void BtnAvaliaClick();
    void BtnReturnClick();
    // Banner clicks on the hub's three pictures, with the addresses the hub read.
    void ImgTopClick();
    void ImgMidClick();
    void ImgBotClick();
    // A click row in logins.gerlinks, then the address in the browser; only http and
    // https addresses are taken.
    void BannerClick(const QString &link);
    // Makes the hub's three pictures clickable.
    void LigarBanners(QLabel *top, QLabel *mid, QLabel *bot);

    // Components, named as in the hub's design.
    QStackedWidget *Paginas = nullptr;
    QWidget *TabMenu = nullptr;
    QWidget *TabListar = nullptr;
    QPushButton *BtnCamp = nullptr;
    QPushButton *BtnPersona = nullptr;
    QPushButton *BtnConvites = nullptr;
    QPushButton *BtnDescs = nullptr;
    QPushButton *BtnAgenda = nullptr;
    QPushButton *BtnCadastro = nullptr;

    QLabel *LbListar = nullptr;
    QPushButton *BtnReturn2 = nullptr;
    QLineEdit *EdtID_Per = nullptr;
    QCheckBox *CHkManu = nullptr;
    QWidget *LayAdd = nullptr;
    QPushButton *BtnNovo = nullptr;
    QLabel *LbNovo = nullptr;
    QLabel *Tutorial = nullptr;
    QListWidget *lbGrid = nullptr;

    QWidget *LayNovo = nullptr;
    QLabel *LbMewPer = nullptr;
    QLineEdit *EdtNmPer = nullptr;
    QPushButton *BtnNovoPer = nullptr;
    QPushButton *BtnCancPer = nullptr;
    QToolButton *BtnExp = nullptr;
    QWidget *LayExp = nullptr;
    // The quick-creation panel, built the first time the area is expanded.
    QWidget *PainelCriacao = nullptr;

signals:
    // The account page was asked for ("Meus Dados").
    void Cadastro();

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override;
    void resizeEvent(QResizeEvent *ev) override;

private:
    void EdtNmPerChange();
    void NovoItem(const QString &id, const QString &nome, const QString &outros, const QString &resumo);
    void PosicionaTutorial();
    void PainelNovo(bool expandido);
    // After a quick creation: the panel goes and the new character opens.
    void CriadoRapido();
    // Records the hub's geometry and clears FormReady before a form opens.
    void AntesDeAbrir();
    // A character just made outside any campaign: asks whether it joins one the player plays
    // in, then opens it (`abrir`). False when there is nothing to offer.
    bool OfereceCampanha(const QString &idPer, const QString &nome, const std::function<void()> &abrir);
    // An opener missing (a hub built alone): the error log names it.
    static void SemLigacao(const QString &oQue);

    QChar vModo = QLatin1Char('X');
    QLabel *vBanners[3] = {nullptr, nullptr, nullptr};
};
