/*
 * Builds the context menu of a board token and carries out its entries; LigaPainel wires the
 * buttons of the token panel to the same handlers, so menu and panel share one set of rules. A
 * handler receives the token's index, tests it and mostly the viewer's rights too, and changes the
 * row in EstadoQuadro().tokens and the item drawn on the scene. Rows are written to storage from
 * the master's copy, and changes that concern others leave through EnviaMenu. Two choices take two
 * steps: BtnVisivelClick and BtnControleClick open the players panel, whose answer BtnPlaysClick
 * applies, and BtnWebClick opens the address panel, which BtnURLOKClick reads. Selecting keeps the
 * former border colour in GuardadasMenu until Desmarcar puts it back.
 */
#include "MenuTokenVTT.h"

#include "CarregaImagens.h"
#include "ComandosQuadro.h"
#include "Consulta.h"
#include "EntradaQuadro.h"
#include "EstadoQuadro.h"
#include "EstadoRolagem.h"
#include "FrmTokens.h"
#include "FrmVTT.h"
#include "GruposQuadro.h"
#include "ItemToken.h"
#include "MarcasVTT.h"
#include "Mensagem.h"
#include "PaineisTokensVTT.h"
#include "Listas.h"
#include "Numeros.h"
#include "MovimentoQuadro.h"
#include "Sessao.h"
#include "Tags.h"
#include "Texto.h"
#include "Vizinhos.h"

#include <QAbstractButton>
#include <QAction>
#include <QFrame>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <QLabel>
#include <QCheckBox>
#include <QPushButton>
#include <QTableWidget>
#include <QHash>
#include <QMenu>
#include <QPointer>
#include <QScrollArea>

namespace MenuTokenVTT {

namespace {

// Border colours put aside by BtnSelectClick and given back by Desmarcar. The key is the token's
// index, so an entry holds only while the list keeps its order.
QHash<int, QColor> &GuardadasMenu()
{
    static QHash<int, QColor> c;
    return c;
}

void AlertaMenu(TFrmVTT &f, const QString &texto)
{
    f.Avisa(texto);
}

QStringList LinhaMenu(int t) { return EstadoQuadro().tokens.Linha(t); }

// On a player's copy the change stays in memory, and only the command sent by the caller carries
// it further.
void SalvaSeMestre(int t)
{
    if (Sessao().vMestre)
        EstadoQuadro().tokens.GravaToken(t);
}

// NOME of the campaign's target row at the token's GRID; "" for none or a GRID that is no
// whole number (which reads no row at all).
QString NomeAlvoMenu(const QString &grid)
{
    // The condition is built from the parsed numbers and not from the raw texts, so text that is
    // no whole number never enters the query.
    const auto g = GruposQuadro::GridInteiro(grid);
    const auto cmp = GruposQuadro::GridInteiro(Sessao().vID_CMP);
    if (!g || !cmp)
        return {};
    try {
        return Uteis::GetTag(Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("alvos"), QStringLiteral("NOME"),
                                               QStringLiteral("ID_CMP = ") + QString::number(*cmp) +
                                                   QStringLiteral(" and POS = ") + Uteis::QuotedStr(QString::number(*g)),
                                               QStringLiteral("1")),
                             QStringLiteral("NOME"));
    } catch (const std::exception &) {
        // A failed query gives the same empty name as a missing target, so marking a token does
        // not stop on a database error.
        return {};
    }
}

// The target into the dice form's preselected list.
void MarcaMenu(int t)
{
    const QString grid = LinhaMenu(t).value(ColToken::GRID);
    GruposQuadro::MarcaAlvo(EstadoRolagem().alvosPreSelecionados, NomeAlvoMenu(grid), grid);
}

// A token without an item on the scene answers black.
QColor CorDaBorda(TFrmVTT &f, int t)
{
    TItemToken *i = TokensVisuais::Item(f, t);
    return i ? i->Visual().corBorda : QColor(Qt::black);
}

void PintaBorda(TFrmVTT &f, int t, const QColor &cor)
{
    if (TItemToken *i = TokensVisuais::Item(f, t)) {
        // The whole visual is copied, changed in one field and handed back, so the rest of the
        // token's look survives.
        TItemToken::TVisual v = i->Visual();
        v.corBorda = cor;
        i->Define(v);
    }
}

QAction *EntradaMenu(QMenu *m, const char *nome, const QString &texto, std::function<void()> faz)
{
    QAction *a = m->addAction(texto);
    a->setObjectName(QString::fromLatin1(nome));
    // The menu is the connection's context, so the handler disappears with the menu.
    QObject::connect(a, &QAction::triggered, m, std::move(faz));
    return a;
}

// The destination of a group command: the master with the scene open to every player,
// otherwise every participant but the sender.
QString DestinoGrupo()
{
    const TSessao &s = Sessao();
    if (s.vMestre && s.vVTTAberto)
        return QStringLiteral("PDJ");
    const QString per = s.vID_PER.trimmed();
    // Player 12 gives "-12". With no player id the destination is empty, which makes EnviaMenu
    // drop the command.
    return per.isEmpty() ? QString() : QStringLiteral("-") + per;
}

void EnviaMenu(TFrmVTT &f, const QString &para, const QStringList &cabeca, const QStringList &campos, const QStringList &chaves)
{
    // Nothing leaves while vMontando is set, so handlers can call this without testing it
    // themselves.
    if (para.isEmpty() || Sessao().vMontando)
        return;
    f.EnviaCallBack(para, ComandosQuadro::Monta(cabeca, campos, chaves).Texto());
}

}

// Callbacks that let the menu reach other parts of the program without including them. Each may be
// empty, so test it before the call.
TVizinhosMenu &Vizinhos()
{
    static TVizinhosMenu v;
    return v;
}

// Besides testing the index it makes t the selected token, which BtnPlaysClick later relies on. A
// failed test shows the notice and leaves the former selection.
bool Resolve(TFrmVTT &f, int t)
{
    if (t < 0 || t >= EstadoQuadro().tokens.Tamanho()) {
        AlertaMenu(f, QStringLiteral("Clique primeiro com o botão Esquerdo para selecionar o Token"));
        return false;
    }
    f.TokenSelecionado = t;
    return true;
}

// Handlers ask this again although the menu already hides entries by rights, because the panel's
// buttons reach the same handlers.
bool TemDireitos(int t)
{
    return Sessao().vMestre || TokensVisuais::Controlador(t);
}

// Unlike DestinoGrupo, the master's destination here is "PDJ" even while the scene is closed.
QString Destino()
{
    const TSessao &s = Sessao();
    if (s.vMestre)
        return QStringLiteral("PDJ");
    const QString per = s.vID_PER.trimmed();
    return per.isEmpty() ? QString() : QStringLiteral("-") + per;
}

// Returns a new menu for token t, not yet shown, or null for an index outside the list. The menu
// belongs to the board and deletes itself on closing, so a caller must not keep a plain pointer to
// it.
QMenu *MenuPopup(TFrmVTT &f, int t)
{
    if (t < 0 || t >= EstadoQuadro().tokens.Tamanho())
        return nullptr;
    const QStringList l = LinhaMenu(t);
    const TSessao &s = Sessao();
    // Asked with false as its first argument, so this holds only the right that comes from the
    // CONTROLE list. The master's flag joins it in the next line, and Movimento::Menu receives the
    // two apart.
    const bool controla = Movimento::PodeMover(false, s.vID_PER, l.value(ColToken::CONTROLE));
    const bool direitos = s.vMestre || controla;
    // Without rights the movement is not even counted, and the undo entries are given no movement
    // to offer.
    const bool temMov = direitos && f.Entrada().ContaMov(t);
    const Movimento::TMenuToken d = Movimento::Menu(s.vMestre, controla, temMov, l);

    auto *m = new QMenu(&f);
    m->setObjectName(QStringLiteral("Menu"));
    m->setAttribute(Qt::WA_DeleteOnClose);
    // The index is captured by value here and in the entries below: the menu acts on the token it
    // was opened for, even if another one is selected meanwhile.
    EntradaMenu(m, "MenuItem4", QStringLiteral("Atacar"), [&f, t] { BtnAtqClick(f, t); });
    EntradaMenu(m, "MenuItem5", QStringLiteral("Selecionar"), [&f, t] { BtnSelectClick(f, t); });
    EntradaMenu(m, "MImg", QStringLiteral("Imagem"), [&f, t] { BtnImgClick(f, t); });
    QMenu *token = m->addMenu(QStringLiteral("Mudar o Token"));
    token->menuAction()->setObjectName(QStringLiteral("MToken"));
    // Hiding the submenu's own action takes its three entries out of reach together.
    token->menuAction()->setVisible(d.token);
    EntradaMenu(token, "MenuItem2", QStringLiteral("Banco do App"), [&f, t] { BtnTokenClick(f, t); });
    EntradaMenu(token, "MenuItem1", QStringLiteral("Voltar Padrão"), [&f, t] { BtnTokDefClick(f, t); });
    EntradaMenu(token, "MenuItem3", QStringLiteral("Digitar Url"), [&f, t] { BtnWebClick(f, t); });
    EntradaMenu(m, "MRot", QStringLiteral("Rotacionar"), [&f, t] { BtnRotacinaClick(f, t); });
    EntradaMenu(m, "MenuItem6", QStringLiteral("Proporção"), [&f, t] { BtnProporcaoClick(f, t); });
    // Entries that do not apply are created and hidden, not left out, so each can still be found
    // by its object name.
    EntradaMenu(m, "MenuUmMov", QStringLiteral("Volta Último Movimento"), [&f, t] { BtnUmMovClick(f, t); })
        ->setVisible(d.umMov);
    EntradaMenu(m, "MenuAllMov", QStringLiteral("Volta Todo Movimento"), [&f, t] { BtnAllMovClick(f, t); })
        ->setVisible(d.allMov);
    EntradaMenu(m, "MenuT", QStringLiteral("Setar Movimento Terra"), [&f, t] { BtnMovClick(f, t, QLatin1Char('T')); })
        ->setVisible(d.movT);
    EntradaMenu(m, "MenuV", QStringLiteral("Setar Movimento Voo"), [&f, t] { BtnMovClick(f, t, QLatin1Char('V')); })
        ->setVisible(d.movV);
    EntradaMenu(m, "MenuE", QStringLiteral("Setar Movimento Escavar"), [&f, t] { BtnMovClick(f, t, QLatin1Char('E')); })
        ->setVisible(d.movE);
    EntradaMenu(m, "MenuVer", QStringLiteral("Visível Para"), [&f, t] { BtnVisivelClick(f, t); })->setVisible(d.visivel);
    EntradaMenu(m, "MContr", QStringLiteral("Permitir Controle para"), [&f, t] { BtnControleClick(f, t); })
        ->setVisible(d.controle);
    // The label comes from the same rule that BtnUnirClick consults, so the entry reads "Separar"
    // exactly when the click will separate.
    EntradaMenu(m, "MUnir", d.rotuloUnir.isEmpty() ? QStringLiteral("Unir-se a") : d.rotuloUnir,
                [&f, t] { BtnUnirClick(f, t); })
        ->setVisible(d.unir);
    return m;
}

namespace {
// A QPointer turns null by itself when the menu is deleted on closing, so the next opening never
// touches a dead menu.
QPointer<QMenu> &AbertoMenu()
{
    static QPointer<QMenu> m;
    return m;
}
}

// Opens the menu of token t at a point given in the board's own coordinates, replacing the one
// still open.
void Abre(TFrmVTT &f, int t, const QPoint &onde)
{
    if (AbertoMenu())
        AbertoMenu()->close();
    QMenu *m = MenuPopup(f, t);
    if (!m)
        return;
    AbertoMenu() = m;
    // Polishing applies the style sheet first; otherwise the size hint could be that of the
    // unstyled menu and the clamping below would be off. With a board 1000 wide and a menu 200
    // wide, x 950 becomes 800. The inner max keeps the upper limit at 0 when the menu is larger
    // than the board, since clamp needs its limits in order.
    m->ensurePolished();
    const QSize s = m->sizeHint();
    // Inside the window whatever corner the token stands at.
    const QPoint p(std::clamp(onde.x(), 0, std::max(0, f.width() - s.width())),
                   std::clamp(onde.y(), 0, std::max(0, f.height() - s.height())));
    m->popup(f.mapToGlobal(p));
}

QMenu *Aberto()
{
    QMenu *m = AbertoMenu();
    // A closed menu lives on until its deferred deletion runs, so a pointer that is not null is
    // not enough and visibility is tested too.
    return m && m->isVisible() ? m : nullptr;
}

// Call it once for each board: a second call would connect the buttons again and every click would
// act twice.
void LigaPainel(TFrmVTT &f)
{
    QScrollArea *p = f.Popup;
    if (!p)
        return;
    const auto liga = [&f, p](const char *nome, std::function<void(int t)> faz) {
        // The token is read from the panel's property at the click, not at the wiring, so one
        // connection serves whichever token the panel shows. A name not found in the panel is
        // skipped.
        if (auto *b = p->findChild<QAbstractButton *>(QString::fromLatin1(nome)))
            QObject::connect(b, &QAbstractButton::clicked, &f, [p, faz] { faz(p->property("token").toInt()); });
    };
    liga("BtnToken", [&f](int t) { BtnTokenClick(f, t); });
    liga("BtnMovT", [&f](int t) { BtnMovClick(f, t, QLatin1Char('T')); });
    liga("BtnMovV", [&f](int t) { BtnMovClick(f, t, QLatin1Char('V')); });
    liga("BtnMovE", [&f](int t) { BtnMovClick(f, t, QLatin1Char('E')); });
    liga("BtnUnir", [&f](int t) { BtnUnirClick(f, t); });
    liga("BtnVisivel", [&f](int t) { BtnVisivelClick(f, t); });
    liga("BtnControle", [&f](int t) { BtnControleClick(f, t); });
    if (f.GridPlays)
        QObject::connect(f.GridPlays, &QTableWidget::cellClicked, &f, [&f](int linha, int) { GridPlaysCellClick(f, linha); });
    // The clicked signal comes from the user's click and not from setChecked, so code that presets
    // the box does not mark the rows.
    if (f.ChkAllPlay)
        QObject::connect(f.ChkAllPlay, &QCheckBox::clicked, &f, [&f] { ChkAllPlayChange(f); });
    if (f.BtnPlays) {
        QObject::connect(f.BtnPlays, &QPushButton::clicked, &f, [&f] { BtnPlaysClick(f); });
        // Closing the players panel changes nothing.
        QWidget *corpo = f.BtnPlays->parentWidget();
        // The search by name keeps a second close button from being added.
        if (corpo && corpo->layout() && !corpo->findChild<QPushButton *>(QStringLiteral("BtnClosePlay"))) {
            auto *fecha = new QPushButton(QStringLiteral("Fechar"), corpo);
            fecha->setObjectName(QStringLiteral("BtnClosePlay"));
            corpo->layout()->addWidget(fecha);
            QObject::connect(fecha, &QPushButton::clicked, &f, [&f] {
                if (f.PPlays)
                    f.PPlays->hide();
            });
        }
    }
    liga("BtnUmMov", [&f](int t) { BtnUmMovClick(f, t); });
    liga("BtnAllMov", [&f](int t) { BtnAllMovClick(f, t); });
}

// An empty address stands for the default picture. A wrong index or missing rights end it in
// silence, where Resolve would show a notice.
void BtnTokDefClick(TFrmVTT &f, int t)
{
    if (t < 0 || t >= EstadoQuadro().tokens.Tamanho() || !TemDireitos(t))
        return;
    f.TokenSelecionado = t;
    TokensVisuais::ImagemToken(f, t, QString(), true, Sessao().vVTTAberto);
}

// Fills the address panel on the first call; later calls find EdtLink and return the panel as it
// is. Null when the board has no such panel.
QWidget *PImput(TFrmVTT &f)
{
    QScrollArea *p = f.PImput;
    if (!p || p->findChild<QLineEdit *>(QStringLiteral("EdtLink")))
        return p;
    auto *conteudo = new QWidget;
    auto *col = new QVBoxLayout(conteudo);
    col->setContentsMargins(0, 0, 0, 0);
    auto *rotulo = new QLabel(QStringLiteral("Link do Token"), conteudo);
    rotulo->setObjectName(QStringLiteral("LbLink"));
    auto *edt = new QLineEdit(conteudo);
    edt->setObjectName(QStringLiteral("EdtLink"));
    edt->setPlaceholderText(QStringLiteral("Digite ou Cole o Link"));
    auto *erro = new QLabel(conteudo);
    erro->setObjectName(QStringLiteral("LbErroLink"));
    erro->setWordWrap(true);
    erro->hide();
    auto *linha = new QHBoxLayout;
    auto *ok = new QPushButton(QStringLiteral("OK"), conteudo);
    ok->setObjectName(QStringLiteral("BtnURLOK"));
    auto *fecha = new QPushButton(QStringLiteral("Fechar"), conteudo);
    fecha->setObjectName(QStringLiteral("BtnURLClose"));
    linha->addStretch(1);
    linha->addWidget(fecha);
    linha->addWidget(ok);
    col->addWidget(rotulo);
    col->addWidget(edt);
    col->addWidget(erro);
    col->addLayout(linha);
    // A panel that already has a vertical layout gets the fields below its first item. Otherwise
    // they become the panel's widget, and setWidget deletes any widget it held before.
    if (auto *corpo = qobject_cast<QVBoxLayout *>(p->widget() ? p->widget()->layout() : nullptr))
        corpo->insertWidget(1, conteudo);
    else
        p->setWidget(conteudo);
    QObject::connect(ok, &QPushButton::clicked, &f, [&f] { BtnURLOKClick(f); });
    QObject::connect(edt, &QLineEdit::returnPressed, &f, [&f] { BtnURLOKClick(f); });
    QObject::connect(fecha, &QPushButton::clicked, p, &QWidget::hide);
    return p;
}

void BtnWebClick(TFrmVTT &f, int t)
{
    if (t < 0 || t >= EstadoQuadro().tokens.Tamanho() || !TemDireitos(t))
        return;
    f.TokenSelecionado = t;
    QWidget *p = PImput(f);
    if (!p)
        return;
    // The token and the group flag wait as properties of the panel, because BtnURLOKClick runs
    // later and receives only the board.
    p->setProperty("token", t);
    // From the group panel: every marked token takes the address.
    const bool grupo = f.PGrupo && f.PGrupo->isVisibleTo(&f);
    p->setProperty("grupo", grupo);
    // The field starts with the address the token has now, and the error left by an earlier
    // attempt is hidden.
    p->findChild<QLineEdit *>(QStringLiteral("EdtLink"))->setText(LinhaMenu(t).value(ColToken::URL));
    p->findChild<QLabel *>(QStringLiteral("LbErroLink"))->hide();
    // Under the token, inside the board.
    QPoint onde(f.width() / 2 - p->width() / 2, f.height() / 2);
    if (TItemToken *i = TokensVisuais::Item(f, t))
        if (!i->scene()->views().isEmpty()) {
            QGraphicsView *v = i->scene()->views().first();
            // The item's rectangle goes from scene to view and then to board coordinates. The
            // panel is centred below it: a token centred at x 500 and a panel 300 wide give x 350.
            const QRect r = v->mapFromScene(i->sceneBoundingRect()).boundingRect();
            onde = v->mapTo(&f, QPoint(r.center().x() - p->width() / 2, r.bottom()));
        }
    if (grupo)
        onde = QPoint(273, f.PGrupo->y());
    // Clamped last, so the place below the token and the fixed place beside the group panel both
    // end up inside the board.
    onde.setX(std::clamp(onde.x(), 0, std::max(0, f.width() - p->width())));
    onde.setY(std::clamp(onde.y(), 0, std::max(0, f.height() - p->height())));
    p->move(onde);
    if (f.Popup)
        f.Popup->hide();
    p->show();
    p->raise();
}

// Applies the typed address to the token, or to the marked group, and on the master's copy then
// remembers it for the token's creature. An empty address passes the check and is applied too, but
// is never remembered.
void BtnURLOKClick(TFrmVTT &f)
{
    QWidget *p = PImput(f);
    if (!p)
        return;
    const int t = p->property("token").toInt();
    auto *erro = p->findChild<QLabel *>(QStringLiteral("LbErroLink"));
    const QString url = p->findChild<QLineEdit *>(QStringLiteral("EdtLink"))->text().trimmed();
    // Index and rights are tested again because the list may have changed while the panel stood
    // open.
    if (t < 0 || t >= EstadoQuadro().tokens.Tamanho() || !TemDireitos(t)) {
        p->hide();
        return;
    }
    // Only web pictures: a file or script address would be fetched by every board.
    if (!url.isEmpty() && !Imagens::EnderecoAceito(url)) {
        // The panel stays open with the typed text, so the address can be corrected.
        erro->setText(QStringLiteral("Use um endereço http ou https de uma imagem."));
        erro->show();
        return;
    }
    p->hide();
    // When applying the picture throws, the user is told and the function ends, so an address that
    // failed here is not remembered either.
    try {
        if (p->property("grupo").toBool())
            PaineisTokensVTT::ImagemGrupo(f, url);
        else
            TokensVisuais::ImagemToken(f, t, url, true, Sessao().vVTTAberto);
    } catch (const std::exception &e) {
        AlertaMenu(f, QStringLiteral("O token não foi gravado: ") + QString::fromUtf8(e.what()));
        return;
    }
    const TSessao &s = Sessao();
    const QStringList l = LinhaMenu(t);
    // A creature id that is empty, no number, or 0 and below means there is nothing to remember
    // the picture for; the campaign id follows the same rule. After a group change, only the token
    // the panel was opened on counts.
    const auto mon = GruposQuadro::GridInteiro(l.value(ColToken::ID_MON));
    const auto cmp = GruposQuadro::GridInteiro(s.vID_CMP);
    if (url.isEmpty() || !s.vMestre || !mon || *mon <= 0 || !cmp || *cmp <= 0)
        return;
    // An ID_MOD that is no whole number is stored as 0 and does not stop the saving.
    const qint64 mod = GruposQuadro::GridInteiro(l.value(ColToken::ID_MOD)).value_or(0);
    const qint64 idMon = *mon, idCmp = *cmp;
    // Remembered once the address answers with a picture; the address is one value.
    Imagens::Carregador().Carrega(url, &f, [url, idMon, idCmp, mod](const QImage &img, const QString &) {
        if (img.isNull())
            return;
        try {
            // The condition pairs the creature with the campaign. The values must keep the order
            // of the column list: campaign, creature, ID_MOD, TIPO, IMAGEM.
            Uteis::ServerSaveIfAbsent(QStringLiteral("imagens"), QStringLiteral("token"),
                                      QStringLiteral("ID_MON = ") + QString::number(idMon) + QStringLiteral(" and ID_CMP = ") +
                                          QString::number(idCmp),
                                      QStringLiteral("ID_CMP,ID_MON,ID_MOD,TIPO,IMAGEM"),
                                      {QString::number(idCmp), QString::number(idMon), QString::number(mod),
                                       QStringLiteral("T"), url});
        } catch (const std::exception &e) {
            // The token already shows its new picture at this point; only the remembering failed,
            // so nothing is rolled back.
            if (Mensagem)
                Mensagem->Erro(QStringLiteral("O token não foi lembrado para a criatura: ") + QString::fromUtf8(e.what()));
        }
    });
}

// No rights over the token are asked, as a target may belong to anyone. The target is marked first
// so that it is already in the list when Rolar runs.
void BtnAtqClick(TFrmVTT &f, int t)
{
    if (!Resolve(f, t))
        return;
    MarcaMenu(t);
    if (Vizinhos().Rolar)
        Vizinhos().Rolar();
    else
        ::Vizinhos::SemLigacao(QStringLiteral("A rolagem pelo tabuleiro"));
}

// Marks the token as a target and paints its border in the selection colour, for this board only:
// nothing is sent or saved.
void BtnSelectClick(TFrmVTT &f, int t)
{
    if (!Resolve(f, t))
        return;
    MarcaMenu(t);
    // A token with no item, or whose bar is not visible, has black stored in place of its current
    // border colour.
    TItemToken *i = TokensVisuais::Item(f, t);
    // Selecting twice keeps the first colour: lime is never what comes back.
    if (!GuardadasMenu().contains(t))
        GuardadasMenu().insert(t, i && i->Visual().barraVisivel ? CorDaBorda(f, t) : QColor(Qt::black));
    PintaBorda(f, t, kCorSelecao);
}

// An index with nothing stored gives an invalid QColor, so callers can tell it from a stored
// black.
QColor CorGuardada(int t)
{
    return GuardadasMenu().value(t);
}

// Gives every marked token its border back and empties the target list.
void Desmarcar(TFrmVTT &f)
{
    QString &lista = EstadoRolagem().alvosPreSelecionados;
    for (const int t : GruposQuadro::Marcados(EstadoQuadro().tokens, lista)) {
        // take removes the entry as it reads it, so the next selection stores the border of that
        // moment. A target that was never selected here, such as one marked by BtnAtqClick, falls
        // back to black.
        const QColor antes = GuardadasMenu().contains(t) ? GuardadasMenu().take(t) : QColor(Qt::black);
        PintaBorda(f, t, antes);
    }
    // Cleared only after the loop, because the marked tokens are found through this same list.
    lista.clear();
}

namespace {

// The common start of the movement entries: the panel hidden, the token resolved, the
// targets unmarked; false without rights (nothing said).
bool InicioMov(TFrmVTT &f, int t)
{
    if (f.Popup)
        f.Popup->hide();
    if (!Resolve(f, t))
        return false;
    // This comes before the rights test, so the marks go even when the movement entry then does
    // nothing.
    if (!EstadoRolagem().alvosPreSelecionados.isEmpty())
        Desmarcar(f);
    return TemDireitos(t);
}

// Token t on a point of the trail (grid units); its PX and PY written when asked.
void PoeNoPonto(TFrmVTT &f, int t, const QPointF &ponto, bool grava)
{
    // The trail counts in grid units and the scene in pixels: with a grid of 50, point (3.5, 2)
    // puts the token at (175, 100), while PX and PY take 3.5 and 2. Stored positions therefore do
    // not depend on the grid's size in pixels.
    const double g = EstadoQuadro().vGrade;
    f.LadoEntrada().MoveToken(t, ponto * g);
    if (grava) {
        EstadoQuadro().tokens.SetCampo(t, ColToken::PX, Uteis::FormatFloat2(float(ponto.x())));
        EstadoQuadro().tokens.SetCampo(t, ColToken::PY, Uteis::FormatFloat2(float(ponto.y())));
    }
}

void FechaNevoasMenu()
{
    if (Vizinhos().FechaNevoas)
        Vizinhos().FechaNevoas();
}

}

// Takes the token one point back on its trail; with no movement counted it does nothing.
void BtnUmMovClick(TFrmVTT &f, int t)
{
    if (!InicioMov(f, t) || !f.Entrada().ContaMov(t))
        return;
    f.LadoEntrada().ParaAjusta();
    const auto v = f.Entrada().vTrilha.VoltaUm(t);
    if (!v)
        return;
    // The trail itself says whether this point is to be written to PX and PY; otherwise only the
    // drawn token moves.
    PoeNoPonto(f, t, v->ponto, v->grava);
    // Called for its effect alone, once the trail is one step shorter and the token stands on the
    // earlier point.
    f.Entrada().ContaMov(t);
    FechaNevoasMenu();
    SalvaSeMestre(t);
    f.LadoEntrada().ParaAjusta();
}

// Takes the token back to where its movement began. Unlike the single step, the starting point is
// always written to the row.
void BtnAllMovClick(TFrmVTT &f, int t)
{
    if (!InicioMov(f, t) || !f.Entrada().ContaMov(t))
        return;
    f.LadoEntrada().ParaAjusta();
    if (f.EdtMov)
        f.EdtMov->setText(QStringLiteral("Mov.   0m"));
    const auto inicio = f.Entrada().vTrilha.VoltaTodo(t);
    if (!inicio)
        return;
    PoeNoPonto(f, t, *inicio, true);
    // The turn starts again there (one start point); a group's members come back onto it.
    f.Entrada().vTrilha.ZeraMov(t);
    const double g = EstadoQuadro().vGrade;
    // Move expects pixels, so the starting point, kept in grid units, is multiplied by the grid
    // again. The trail was reset just before, so this move counts from a fresh start.
    f.Entrada().Move(inicio->x() * g, inicio->y() * g, t, 2);
    f.Entrada().ContaMov(t);
    SalvaSeMestre(t);
    FechaNevoasMenu();
}

// Sets the movement kind by its letter, here and on the other boards. For token 4 and flying the
// command carries "V" and "4", with the row's TPINI as its key.
void BtnMovClick(TFrmVTT &f, int t, QChar modo)
{
    if (!InicioMov(f, t))
        return;
    const QString letra(modo);
    f.SetDES(QString(), QString(), QString(), letra, QString(), QString(), t);
    EnviaMenu(f, Destino(), {QStringLiteral("DES")}, {letra, QString::number(t)}, {LinhaMenu(t).value(ColToken::TPINI)});
}

void BtnUnirClick(TFrmVTT &f, int t)
{
    if (!InicioMov(f, t))
        return;
    // The menu rule is asked as if for the master, without control or movement, because only the
    // label is wanted: it tells whether the token is already in a group.
    if (Movimento::Menu(true, false, false, LinhaMenu(t)).rotuloUnir == QLatin1String("Separar")) {
        Separar(f, t, true);
        return;
    }
    // The next token pressed is the one to join.
    f.Estado().vModo = 13;
    // The first token waits in a property of the board, since its partner is known only at the
    // next press, when the click's arguments are gone.
    f.setProperty("unirTag", t);
    f.SetBoardCursor(CarregaCena::TCursorQuadro::Arrasto);
}

namespace {

// Opens the players panel for one column of the token's row. Anyone else than the master only gets
// the token selected and the marks cleared.
void AbrePlays(TFrmVTT &f, int t, int modo, int coluna)
{
    if (!Resolve(f, t))
        return;
    if (!EstadoRolagem().alvosPreSelecionados.isEmpty())
        Desmarcar(f);
    if (!Sessao().vMestre || !f.BtnPlays)
        return;
    // The mode tells BtnPlaysClick what the confirmed list is for: 0 is visibility and 1 control
    // of the selected token, while 2 and 3 are the same for the marked group.
    f.BtnPlays->setProperty("modo", modo);
    f.GetPlays(LinhaMenu(t).value(coluna));
}

// Reads the panel back as pairs of player id and mark. A missing cell counts as an empty id or as
// unmarked, and without the grid the result is empty.
GruposQuadro::TMarcas MarcasPlays(TFrmVTT &f)
{
    GruposQuadro::TMarcas m;
    for (int i = 0; f.GridPlays && i < f.GridPlays->rowCount(); ++i) {
        const QTableWidgetItem *id = f.GridPlays->item(i, 0), *marca = f.GridPlays->item(i, 1);
        m << qMakePair(id ? id->text() : QString(), marca && marca->text() == QStringLiteral("»"));
    }
    return m;
}

// Callers must have checked that the grid exists. A mark cell without an item gets a new one,
// which the table then owns.
void MarcaPlays(TFrmVTT &f, int linha, bool marcado)
{
    if (QTableWidgetItem *i = f.GridPlays->item(linha, 1))
        i->setText(marcado ? QStringLiteral("»") : QString());
    else
        f.GridPlays->setItem(linha, 1, new QTableWidgetItem(marcado ? QStringLiteral("»") : QString()));
}

}

// The group panel's marked tokens: one visibility for all (shown or faded here, one
// "|VTT|VER|GRP|" for the players, each saved) or one control list each ("|VTT|CTRL|"
// per token, each saved).
static void PlaysGrupo(TFrmVTT &f, const GruposQuadro::TMarcas &marcas, int modo)
{
    if (!Sessao().vMestre)
        return;
    TTokensVTT &tk = EstadoQuadro().tokens;
    const QList<int> tokens = PaineisTokensVTT::Marcados(f);
    // The flag is true for control lists and false for visibility, as in the single token's case
    // in BtnPlaysClick.
    const QString lista = GruposQuadro::ListaDoPainel(marcas, modo == 3);
    if (modo == 3) {
        for (const int t : tokens) {
            tk.SetCampo(t, ColToken::CONTROLE, lista);
            tk.GravaToken(t);
            EnviaMenu(f, QStringLiteral("PDJ"), {QStringLiteral("CTRL")}, {QString::number(t), lista},
                      {tk.Linha(t).value(ColToken::TPINI)});
        }
        return;
    }
    QString indices;
    // Raised around the loop so that SetVer stays quiet for each token: five marked tokens then
    // cost one message and one rebuild of the targets, not five of each. It has to be lowered
    // again before the next single change, or that one would not be sent.
    MarcasVTT::VerGrupo() = true;
    for (const int t : tokens) {
        if (Vizinhos().SetVer)
            Vizinhos().SetVer(lista, t);
        tk.SetCampo(t, ColToken::VISIVEL, lista);
        tk.GravaToken(t);
        indices = Uteis::ListInsertSorted(QString::number(t), indices);
    }
    MarcasVTT::VerGrupo() = false;
    // One message holds the list and all the indices. It carries no token keys, unlike CTRL, so
    // the indices alone name the tokens.
    EnviaMenu(f, QStringLiteral("PDJ"), {QStringLiteral("VER"), QStringLiteral("GRP")}, {lista, indices}, {});
    if (MarcasVTT::Vizinhos().ListaAlvos)
        MarcasVTT::Vizinhos().ListaAlvos();
}

void BtnVisivelClick(TFrmVTT &f, int t) { AbrePlays(f, t, 0, ColToken::VISIVEL); }
void BtnControleClick(TFrmVTT &f, int t) { AbrePlays(f, t, 1, ColToken::CONTROLE); }

void GridPlaysCellClick(TFrmVTT &f, int linha)
{
    if (!Sessao().vMestre || !f.GridPlays || linha < 0 || linha >= f.GridPlays->rowCount())
        return;
    const QTableWidgetItem *id = f.GridPlays->item(linha, 0);
    const auto n = GruposQuadro::GridInteiro(id ? id->text() : QString());
    // Rows whose id is 0 or no whole number do not react to a click.
    if (!n || *n == 0)
        return;
    const QTableWidgetItem *marca = f.GridPlays->item(linha, 1);
    MarcaPlays(f, linha, !(marca && marca->text() == QStringLiteral("»")));
}

void ChkAllPlayChange(TFrmVTT &f)
{
    const TSessao &s = Sessao();
    // Changes made while the form is still being set up are not the user's choice and leave the
    // marks alone.
    if (s.Crinado || !s.FormReady || s.vMontando || !f.GridPlays || !f.ChkAllPlay)
        return;
    for (int i = 0; i < f.GridPlays->rowCount(); ++i)
        MarcaPlays(f, i, f.ChkAllPlay->isChecked());
}

// Applies the confirmed panel to one of three things: the event being edited, the marked group or
// the selected token.
void BtnPlaysClick(TFrmVTT &f)
{
    if (!f.GridPlays || !f.BtnPlays)
        return;
    const GruposQuadro::TMarcas marcas = MarcasPlays(f);
    TEstadoQuadro &q = EstadoQuadro();
    // The event panel is tested before the mode, because the mode property may still hold the
    // value of an earlier token choice.
    if (f.PENP && f.PENP->isVisibleTo(&f)) {
        // The event's excluded players; no token changes, nothing is sent.
        q.GridEventos.SetCelula(q.vLinha, ColEvento::Dados2, GruposQuadro::ListaExcluidos(marcas));
        f.PPlays->hide();
        return;
    }
    const int modo = f.BtnPlays->property("modo").toInt();
    if (modo == 2 || modo == 3) {
        PlaysGrupo(f, marcas, modo);
        f.PPlays->hide();
        return;
    }
    // The target is the token selected at this moment. AbrePlays set it through Resolve, and the
    // index is tested again in case the list has shrunk since.
    const int t = f.TokenSelecionado;
    if (t < 0 || t >= q.tokens.Tamanho()) {
        f.PPlays->hide();
        return;
    }
    const QString lista = GruposQuadro::ListaDoPainel(marcas, modo == 1);
    if (modo == 0) {
        // Without the callback nothing changes, and the panel stays open with its marks after the
        // notice.
        if (!Vizinhos().SetVer) {
            ::Vizinhos::SemLigacao(QStringLiteral("A escolha de quem vê o token"));
            return;
        }
        // This branch neither sends nor saves by itself; that is left to the callback, and only
        // the row in memory takes the list here.
        Vizinhos().SetVer(lista, t);
        q.tokens.SetCampo(t, ColToken::VISIVEL, lista);
    } else if (modo == 1) {
        // Control is kept with the token's row, so a reload keeps it.
        q.tokens.SetCampo(t, ColToken::CONTROLE, lista);
        SalvaSeMestre(t);
        EnviaMenu(f, QStringLiteral("PDJ"), {QStringLiteral("CTRL")}, {QString::number(t), lista},
                  {q.tokens.Linha(t).value(ColToken::TPINI)});
    }
    f.PPlays->hide();
}

// Puts two tokens in one group and brings t2 to t1. With enviar false the union is applied here
// without being passed on.
void Unir(TFrmVTT &f, int t1, int t2, const QString &grp, bool enviar)
{
    TTokensVTT &tk = EstadoQuadro().tokens;
    // Done before the tests, so the joining cursor also goes away when the pair is refused, as
    // when the same token is pressed twice.
    f.SetBoardCursor(CarregaCena::TCursorQuadro::Padrao);
    if (t1 < 0 || t2 < 0 || t1 >= tk.Tamanho() || t2 >= tk.Tamanho() || t1 == t2)
        return;
    // Without a group given, one is worked out from the two tokens. A given one is cut to its
    // digits, so "7 " becomes "7".
    const QString g = grp.trimmed().isEmpty() ? GruposQuadro::GrupoDaUniao(tk, t1, t2) : Uteis::DigitsOnly(grp);
    tk.SetCampo(t1, ColToken::UNIR, g);
    tk.SetCampo(t2, ColToken::UNIR, g);
    // The tokens are brought together before the saves, so that the rows are written after the
    // move.
    f.Entrada().MoveJunto(t2, t1, 2);
    SalvaSeMestre(t1);
    SalvaSeMestre(t2);
    if (enviar)
        EnviaMenu(f, DestinoGrupo(), {QStringLiteral("UNIR")}, {QString::number(t1), QString::number(t2), g},
                  {tk.Linha(t1).value(ColToken::TPINI), tk.Linha(t2).value(ColToken::TPINI)});
}

void Separar(TFrmVTT &f, int t1, bool enviar)
{
    TTokensVTT &tk = EstadoQuadro().tokens;
    if (t1 < 0 || t1 >= tk.Tamanho())
        return;
    // Has to be read before UNIR is cleared, since it looks at the group as it still stands.
    const GruposQuadro::TSeparacao s = GruposQuadro::Separacao(tk, t1);
    tk.SetCampo(t1, ColToken::UNIR, QString());
    SalvaSeMestre(t1);
    const QString para = DestinoGrupo();
    if (enviar)
        EnviaMenu(f, para, {QStringLiteral("Separa")}, {QString::number(t1)}, {tk.Linha(t1).value(ColToken::TPINI)});
    // A group of one makes no sense: when tokens 3 and 8 were joined and 3 leaves, sozinho is 8,
    // which is cleared, saved and announced with its own command. A negative value means nobody
    // was left alone.
    if (s.sozinho >= 0) {
        tk.SetCampo(s.sozinho, ColToken::UNIR, QString());
        SalvaSeMestre(s.sozinho);
        if (enviar)
            EnviaMenu(f, para, {QStringLiteral("Separa")}, {QString::number(s.sozinho)},
                      {tk.Linha(s.sozinho).value(ColToken::TPINI)});
    }
}

}
