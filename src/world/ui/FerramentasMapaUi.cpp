/*
 * Gives the world map its edit tools: adding and editing cities, dragging pins, showing a city's
 * card and recording where the party is. Mouse events arrive through the hooks set by Ligar and
 * are read against a few state flags, so a press can place a new city, set the party's marker or
 * begin work on a pin. A pin press is followed by Move and then Solta, which either saves a drag
 * or opens the card. Changes to the party's place, from the buttons or the travel question, go
 * through GravaLugar, which checks for the master and stores the campaign row and the master's
 * document.
 */
#include "FerramentasMapaUi.h"

#include "Campanha.h"
#include "Conexao.h"
#include "Consulta.h"
#include "FrmLocais.h"
#include "FrmMapa.h"
#include "Mensagem.h"
#include "PaginaCidade.h"
#include "PaginaLeitura.h"
#include "Respostas.h"
#include "ServerCall.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"
#include "Trace.h"

#include <QCheckBox>
#include <QFrame>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include <exception>

using namespace FerramentasMapa;

namespace {

const QString kDonoFerramentas = QStringLiteral("FerramentasMapa");
// An x position left of the map. The card is moved there to clear it from view instead of being
// hidden.
constexpr int kForaCartao = -1000;

void traceFerramentas(const char *metodo)
{
    Uteis::Trace(QStringLiteral("TFrmMapa.") + QLatin1String(metodo));
}

// The button belongs to the given parent, which deletes it.
QToolButton *botaoFerramenta(QWidget *pai, const char *nome, const QString &texto, const QString &dica)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(texto);
    b->setToolTip(dica);
    b->setFixedSize(28, 28);
    return b;
}

// Decimal comma, the shortest form that keeps the value.
QString virgulaMapa(double v)
{
    return QString::number(v, 'g', 12).replace(QLatin1Char('.'), QLatin1Char(','));
}

}

// Builds the bar inside panels the map already owns, so the map's widgets must exist before this
// runs. As a child of the map, the object is destroyed along with it.
TFerramentasMapa::TFerramentasMapa(TFrmMapa *mapa) : QObject(mapa), m(mapa)
{
    setObjectName(QStringLiteral("Ferramentas"));
    auto *l = new QHBoxLayout(m->RndEdt);
    l->setContentsMargins(3, 2, 3, 2);
    l->setSpacing(2);
    // The bar's own switch stands for the settings button, which sits with the zoom.
    BtnModo = botaoFerramenta(m->RndEdt, "BtnModo", QStringLiteral("✎"), QStringLiteral("Modo Edição"));
    BtnModo->setCheckable(true);
    BtnAdd = botaoFerramenta(m->RndEdt, "BtnAdd", QStringLiteral("+"), QStringLiteral("Adicionar Cidade"));
    BtnEdt = botaoFerramenta(m->RndEdt, "BtnEdt", QStringLiteral("✐"), QStringLiteral("Editar Cidade Clicada"));
    BtnDefine = botaoFerramenta(m->RndEdt, "BtnDefine", QStringLiteral("⌂"), QStringLiteral("Define como Cidade Atual do Grupo"));
    BtnGrupo = botaoFerramenta(m->RndEdt, "BtnGrupo", QStringLiteral("⚑"), QStringLiteral("Marcar a Posição atual do Grupo"));
    for (QToolButton *b : {BtnModo, BtnAdd, BtnEdt, BtnDefine, BtnGrupo})
        l->addWidget(b);
    l->addStretch();

    // This strip with the master's button lies under the card's text and stays hidden until HTML
    // shows a city.
    LayCitDef = new QWidget(m->pWeb);
    LayCitDef->setObjectName(QStringLiteral("LayCitDef"));
    auto *ld = new QHBoxLayout(LayCitDef);
    ld->setContentsMargins(0, 0, 0, 0);
    BtnDefCit = new QPushButton(QStringLiteral("Definir como Cidade Atual na Campanha"), LayCitDef);
    BtnDefCit->setObjectName(QStringLiteral("BtnDefCit"));
    ld->addWidget(BtnDefCit);
    if (m->pWeb->layout())
        m->pWeb->layout()->addWidget(LayCitDef);
    LayCitDef->hide();

    m->BtnInfEdt->setToolTip(QStringLiteral("Modo Edição do Mestre"));
    connect(m->ChkEdicao, &QCheckBox::toggled, this, &TFerramentasMapa::ChkEdicaoChange);
    // Listens to clicked, which setChecked does not emit. ChkEdicaoChange can therefore update
    // this button without starting the exchange again.
    connect(BtnModo, &QToolButton::clicked, this, [this] { m->ChkEdicao->setChecked(BtnModo->isChecked()); });
    connect(m->BtnInfEdt, &QToolButton::clicked, this, &TFerramentasMapa::BtnInfEdtClick);
    connect(BtnAdd, &QToolButton::clicked, this, &TFerramentasMapa::BtnAddClick);
    connect(BtnEdt, &QToolButton::clicked, this, &TFerramentasMapa::BtnEdtClick);
    connect(BtnDefine, &QToolButton::clicked, this, &TFerramentasMapa::BtnDefineClick);
    connect(BtnGrupo, &QToolButton::clicked, this, &TFerramentasMapa::BtnGrupoClick);
    connect(BtnDefCit, &QPushButton::clicked, this, &TFerramentasMapa::BtnDefCitClick);
    // Brings the buttons and the bar's width in line with the checkbox as it stands now, since no
    // toggle has been signalled yet.
    ChkEdicaoChange();

    // Question 55: the party travels by road (56), by boat (57) or not (58).
    Respostas().Remover(kDonoFerramentas);
    Respostas().Registrar(kPerguntaViagem, 1, kDonoFerramentas, [](const TContextoResposta &) {
        if (FrmMapa && FrmMapa->Ferramentas())
            FrmMapa->Ferramentas()->Viajando(false);
    });
    Respostas().Registrar(kPerguntaViagem, 2, kDonoFerramentas, [](const TContextoResposta &) {
        if (FrmMapa && FrmMapa->Ferramentas())
            FrmMapa->Ferramentas()->Viajando(true);
    });
    Respostas().Registrar(kPerguntaViagem, 3, kDonoFerramentas, [](const TContextoResposta &) {});
}

TFerramentasMapa::~TFerramentasMapa()
{
    // A map replaced by a new one has already registered the new one's steps.
    if (!FrmMapa || FrmMapa == m)
        Respostas().Remover(kDonoFerramentas);
}

// Collected afresh for each check, so it reflects the current session and the pin pressed last;
// the rules that judge these values live in the FerramentasMapa namespace.
TDireitos TFerramentasMapa::Direitos() const
{
    const TSessao &s = Sessao();
    TDireitos d;
    d.comum = m->ComumMundo();
    d.donoMundo = m->DonoMundo();
    d.donoCidade = vDonoPino;
    d.idCidade = vIdPino;
    d.usuario = s.vID_USU;
    d.acesso = s.vAcesso;
    d.mestre = s.vMestre;
    d.chamador = s.CallingFormName;
    return d;
}

void TFerramentasMapa::Recusa(const QString &texto) { Erro(texto); }

// The message window may not exist; then nothing is shown and the caller goes on as usual. Sobre
// comes first so that the window is tied to the map before the text appears.
void TFerramentasMapa::Erro(const QString &texto)
{
    if (Mensagem) {
        Mensagem->Sobre(m);
        Mensagem->Erro(texto);
    }
}

void TFerramentasMapa::OK(const QString &texto)
{
    if (Mensagem) {
        Mensagem->Sobre(m);
        Mensagem->OK(texto);
    }
}

// Clears the map before a tool starts. AoLimpar is an optional hook, called last.
void TFerramentasMapa::Limpa()
{
    m->pWeb->move(kForaCartao, m->pWeb->y());
    m->GridBusca->hide();
    m->pConfig->hide();
    if (AoLimpar)
        AoLimpar();
}

// While a tool waits for a place, the search, the zoom and the close button are hidden and the
// cursor changes. Pressiona ends the wait with false, which brings those three back; the settings
// panel and the search results stay closed.
void TFerramentasMapa::Espera(bool espera)
{
    m->Vista->viewport()->setCursor(espera ? Qt::SizeAllCursor : Qt::ArrowCursor);
    for (QWidget *w : {static_cast<QWidget *>(m->RndPesquisa), static_cast<QWidget *>(m->RndZoom),
                       static_cast<QWidget *>(m->BtnClose)})
        w->setVisible(!espera);
    if (espera) {
        m->pConfig->hide();
        m->GridBusca->hide();
    }
}

// Edit mode.

void TFerramentasMapa::ModoEdicao()
{
    traceFerramentas("BtnConfigClick");
    // Flips the checkbox and nothing else; its toggled signal then runs ChkEdicaoChange. The
    // checkbox is the one place where edit mode is held.
    m->ChkEdicao->setChecked(!m->ChkEdicao->isChecked());
}

// BtnModo stays visible in both states, because it is the way back into edit mode from the bar.
void TFerramentasMapa::ChkEdicaoChange()
{
    const bool edicao = m->ChkEdicao->isChecked();
    for (QToolButton *b : {BtnAdd, BtnEdt, BtnDefine, BtnGrupo})
        b->setVisible(edicao);
    BtnModo->setChecked(edicao);
    m->RndEdt->resize(LarguraBarra(edicao), m->RndEdt->height());
}

void TFerramentasMapa::BtnInfEdtClick()
{
    OK(QString::fromUtf8(kAjudaEdicao));
}

// Adding and editing.

void TFerramentasMapa::BtnAddClick()
{
    traceFerramentas("BtnAddClick");
    Limpa();
    // The namespace must be spelled out, since the member Recusa, which shows a message, hides the
    // free function that returns the reason. An empty reason means the operation is allowed.
    const QString recusa = FerramentasMapa::Recusa(TOperacao::Adicionar, Direitos());
    if (!recusa.isEmpty())
        return Recusa(recusa);
    // At most one of the two waiting flags is set at a time; BtnGrupoClick does the reverse. The
    // next press on the map finishes the job in Pressiona.
    vGrupo = false;
    vAdicionar = true;
    Espera(true);
}

void TFerramentasMapa::BtnEdtClick()
{
    traceFerramentas("BtnEdtClick");
    const QString recusa = FerramentasMapa::Recusa(TOperacao::Editar, Direitos());
    if (!recusa.isEmpty())
        return Recusa(recusa);
    if (!FrmLocais)
        return Erro(QStringLiteral("Abra o mapa pela guia de Mundos ou cidades para editar a cidade."));
    // The id goes into the shared state first, because LocCit loads the city from that state. The
    // page pointer is tested after ActCidade, not before.
    FrmLocais->Estado().idCidade = QString::number(vIdPino);
    FrmLocais->ActCidade();
    if (FrmLocais->PaginaCidade)
        FrmLocais->PaginaCidade->LocCit(FrmLocais->Estado());
    m->close();
}

// Answers false when no tool is waiting, which tells the caller that the press was not used here.
// Otherwise it ends the wait and clears the flag, so one click on a tool serves a single press.
bool TFerramentasMapa::Pressiona(QPointF posicao)
{
    if (!vAdicionar && !vGrupo)
        return false;
    Espera(false);
    if (vAdicionar) {
        vAdicionar = false;
        vLongitude = Coordenada(posicao.x());
        vLatitude = Coordenada(posicao.y());
        if (FrmLocais) {
            Locais::TEstadoLocais &e = FrmLocais->Estado();
            // The id "0" stands for a city that does not exist yet, and the pressed place waits in
            // the same state until the page has it.
            e.idCidade = QStringLiteral("0");
            e.longitudePendente = vLongitude;
            e.latitudePendente = vLatitude;
            FrmLocais->ActCidade();
            if (TPaginaCidade *p = FrmLocais->PaginaCidade) {
                p->LocCit(e);
                p->BtnCitAddClick();
                // Written after LocCit and BtnCitAddClick, so that neither call can overwrite the
                // coordinates in the fields.
                p->EdtLog->setText(vLongitude);
                p->EdtLat->setText(vLatitude);
            }
        }
        m->close();
        return true;
    }
    // The party's marker, where the master pressed.
    vGrupo = false;
    // The party's place keeps up to twelve significant digits, with a decimal comma: 12.5 is
    // stored as "12,5".
    vLongitude = virgulaMapa(posicao.x());
    vLatitude = virgulaMapa(posicao.y());
    m->PosicionaGrupo({posicao.x(), posicao.y()});
    // A refused position asks nothing more: the refusal is on screen.
    if (!GravaLugar(QString(), QString(), nullptr, QString(), true, vLongitude, vLatitude))
        return true;
    // The answer comes back later through the steps registered in the constructor: the first
    // button means road, the second boat, and the third does nothing.
    if (PerguntaViagem(Campanha().vIdCidade) && Mensagem) {
        Mensagem->Sobre(m);
        Mensagem->Pergunta(QStringLiteral("Deseja definir que o Grupo esta em viagem na estrada ou embarcados?"),
                           QStringLiteral("Estrada"), QStringLiteral("Barco"), QStringLiteral("Não"), kPerguntaViagem);
    }
    return true;
}

// Pins.

QGraphicsItem *TFerramentasMapa::Pino() const
{
    return m->ItemPino(vIndicePino);
}

// Starts a press on a pin and notes what Move and Solta need. It answers false when the city has
// no pin in the current list, and then the previously pressed city stays selected.
bool TFerramentasMapa::PinoPressionado(qint64 idCidade, const QString &dono)
{
    if (AoLimpar)
        AoLimpar();
    vIndicePino = -1;
    const QList<Mapa::TLugar> &cidades = m->Cidades();
    // The position in the city list is also the number of the pin's graphics item. Should an id
    // appear twice, the later entry is used.
    for (int i = 0; i < cidades.size(); ++i)
        if (cidades.at(i).id.toLongLong() == idCidade)
            vIndicePino = i;
    QGraphicsItem *pino = Pino();
    if (!pino)
        return false;
    vIdPino = idCidade;
    vDonoPino = dono;
    vPinoPressionado = true;
    // The pin's own position and the pointer's are kept apart, so Move can shift the pin by the
    // distance travelled without making it jump to the pointer.
    vInicio = pino->pos();
    vPressao = m->PosicaoJanela(m->PressaoPino());
    const QString eu = Sessao().vID_USU.trimmed();
    // Dragging needs edit mode and a city owned by the current user. The empty test matters:
    // without it, a session with no user would match a city with no owner.
    vArraste = !eu.isEmpty() && dono.trimmed() == eu && m->ChkEdicao->isChecked();
    // Marks a press in progress. Move and Solta ignore events without it, and Solta clears it.
    vDesabilitado = true;
    return true;
}

bool TFerramentasMapa::Move(QPointF posicao)
{
    QGraphicsItem *pino = Pino();
    if (!vArraste || !vDesabilitado || !pino)
        return false;
    const Mapa::TGeometria g = m->Geometria();
    // Both points are converted with the same geometry and zoom, so their difference is in scene
    // pixels. A pin that started at (200, 150) and a pointer that went from (205, 152) to (215,
    // 160) put the pin at (210, 158).
    const QPointF agora = Mapa::Pixel(g, posicao.x(), posicao.y(), m->Zoom());
    const QPointF antes = Mapa::Pixel(g, vPressao.x(), vPressao.y(), m->Zoom());
    pino->setPos(vInicio + (agora - antes));
    return true;
}

// Ends a pin press in one of three ways: a tiny drag is undone, a real drag is saved, and a press
// without dragging opens the card. The release position is not needed, because the pin itself
// already shows where it was left.
bool TFerramentasMapa::Solta(QPointF)
{
    QGraphicsItem *pino = Pino();
    if (!vPinoPressionado || !vDesabilitado || !pino)
        return false;
    vDesabilitado = false;
    if (vArraste) {
        vArraste = false;
        // A slip of the hand puts the pin back where its city is.
        if (!Arrastado(vInicio, pino->pos())) {
            pino->setPos(vInicio);
            return true;
        }
        // Converts the pin's pixels back to world coordinates, the reverse of what Move did.
        const QPointF p = Mapa::Posicao(m->Geometria(), pino->pos(), m->Zoom());
        const QString lo = CoordenadaServidor(p.x()), la = CoordenadaServidor(p.y());
        try {
            Uteis::ServerSave(QStringLiteral("campanha"), QStringLiteral("local"), QString::number(vIdPino),
                              QStringLiteral("LONGITUDE,LATITUDE"), QStringList{lo, la});
        } catch (const std::exception &e) {
            // The pin stays where it was dropped; the user is told the place was not kept.
            Uteis::AppendError(QStringLiteral("TFrmMapa.ImgFundoMouseUp: ") + MotivoErro(e));
            Erro(QStringLiteral("A nova posição da cidade não foi salva.\r") + MotivoErro(e));
            return true;
        }
        // The list is copied, changed and handed back once the server has accepted the place, so
        // the map's own data follows the saved row. It holds decimal commas where the server's
        // text has points.
        QList<Mapa::TLugar> cidades = m->Cidades();
        if (vIndicePino < cidades.size()) {
            cidades[vIndicePino].longitude = QString(lo).replace(QLatin1Char('.'), QLatin1Char(','));
            cidades[vIndicePino].latitude = QString(la).replace(QLatin1Char('.'), QLatin1Char(','));
            m->DefineCidades(cidades);
        }
        return true;
    }
    HTML(QString::number(vIdPino));
    return true;
}

// The card.

bool TFerramentasMapa::LeCidade(qint64 id, TCidadeCartao &c, QString *mundo) const
{
    // Without a valid campaign id there is nothing to read. A failed call and an empty answer also
    // give false, so a true result means the city's data was filled in.
    const auto cmp = Uteis::IdValido(Sessao().vID_CMP);
    if (!cmp)
        return false;
    try {
        const QJsonObject r =
            Uteis::ServerCall(QStringLiteral("LerLocalCampanha"), {QString::number(id), QString::number(*cmp)}).toObject();
        if (r.isEmpty())
            return false;
        c.config.setText(r.value(QStringLiteral("CONFIG")).toString());
        c.descricao = r.value(QStringLiteral("DESCRICAO")).toString();
        // The name is the row's, which the document may lag behind.
        const QString nome = r.value(QStringLiteral("NOME")).toString();
        if (!nome.isEmpty())
            c.config.setValue(QStringLiteral("Geral"), QStringLiteral("Nome"), nome);
        // The world id is optional: callers that do not need it leave the pointer null.
        if (mundo)
            *mundo = r.value(QStringLiteral("ID_MUN")).toString();
    } catch (const std::exception &e) {
        Uteis::AppendError(QStringLiteral("TFrmMapa.Html: ") + MotivoErro(e));
        return false;
    }
    return true;
}

void TFerramentasMapa::HTML(const QString &idCidade)
{
    traceFerramentas("Html");
    if (AoLimpar)
        AoLimpar();
    // The old card is moved away and its id cleared before anything can fail. If the new city
    // cannot be read, no card is current and BtnDefCitClick refuses to use the old one.
    m->pWeb->move(kForaCartao, m->pWeb->y());
    LayCitDef->hide();
    vIdCartao = 0;
    const auto id = Uteis::IdValido(idCidade);
    TCidadeCartao c;
    if (!id || *id < 1 || !LeCidade(*id, c))
        return;
    // The list of shops is added to the card only when the campaign's vMapa is 0; otherwise that
    // query is not made.
    const bool completo = Campanha().vMapa == 0;
    if (completo) {
        try {
            Uteis::RecordReader r(Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("local"),
                                                    QStringLiteral("NOME,RESUMO"),
                                                    QStringLiteral("ID_CIT = 0") + QString::number(*id) +
                                                        QStringLiteral(" Order by TIPO"),
                                                    QString()));
            while (r.next())
                c.comercios << qMakePair(r.value(u"NOME"), r.value(u"RESUMO"));
        } catch (const std::exception &e) {
            // The shops are an extra, so a failure here is logged and the card opens without them.
            Uteis::AppendError(QStringLiteral("TFrmMapa.Html: ") + MotivoErro(e));
        }
    }
    const TCartao cartao = Cartao(c, completo);
    m->WBLocais->MostrarTexto(cartao.html, cartao.imagens);
    // Kept so that the card's button can use the city's data without asking the server again.
    vCartao = c;
    vIdCartao = *id;
    // Placement: beside the tools on a wide window, else above or below the pressed pin.
    const int w = m->width(), h = m->height();
    if (w > 799) {
        m->pWeb->setGeometry(5, 40, m->pWeb->width(), h - 80);
    } else {
        const int y = m->PressaoPino().y();
        if (y > h / 2)
            m->pWeb->setGeometry(0, 5, w, qMin(y - 40, 450));
        else
            m->pWeb->setGeometry(0, m->pWeb->y(), w, m->pWeb->height());
    }
    m->pWeb->show();
    m->pWeb->raise();
    LayCitDef->setVisible(Sessao().vMestre);
    // The button carries the city's id, which BtnDefCitClick compares with the current card.
    BtnDefCit->setProperty("TagString", QString::number(*id));
    traceFerramentas("Html_End");
}

// The party's place.

bool TFerramentasMapa::Mestre()
{
    const auto cmp = Uteis::IdValido(Sessao().vID_CMP);
    if (!cmp)
        return false;
    IniStore &mst = Uteis::Store(Uteis::Doc::Mst);
    // The master's document in memory is used as it is when vemDe ties it to this campaign;
    // otherwise LerMST has to succeed first. GravaLugar relies on this before it changes and saves
    // that document.
    return mst.vemDe(QStringLiteral("campanha"), QStringLiteral("MESTRE"), *cmp) || Uteis::LerMST();
}

// Saves whichever parts of the party's place it is given. An empty idCidade leaves the campaign
// row alone, a null registro leaves out the city's record, posicao false leaves out the
// coordinates, and an empty nome writes no log line. Errors are shown here, so callers that get
// false can simply stop.
bool TFerramentasMapa::GravaLugar(const QString &idMundo, const QString &idCidade,
                                  const CidadeAtual::TRegistroCidade *registro, const QString &nome, bool posicao,
                                  const QString &longitude, const QString &latitude)
{
    const TSessao &s = Sessao();
    const QString falha = QString::fromUtf8(Locais::kFalhaSalvar);
    if (!s.vMestre) {
        Erro(QString::fromUtf8(Locais::kReservado));
        return false;
    }
    const auto cmp = Uteis::IdValido(s.vID_CMP);
    if (!cmp || !Mestre()) {
        Erro(falha);
        return false;
    }
    if (!idCidade.isEmpty()) {
        QString campos = QStringLiteral("ID_CIT");
        QStringList valores{idCidade};
        // The world is put in front of the city in both lists, because values are matched to
        // columns by position.
        if (!idMundo.isEmpty()) {
            campos = QStringLiteral("ID_MUN,ID_CIT");
            valores.prepend(idMundo);
        }
        try {
            Uteis::ServerSave(QStringLiteral("campanha"), QStringLiteral("campanha"), QString::number(*cmp), campos,
                              valores);
        } catch (const std::exception &e) {
            Uteis::AppendError(QStringLiteral("TFrmMapa.DefineCidade: ") + MotivoErro(e));
            Erro(falha + QStringLiteral("\r") + MotivoErro(e));
            return false;
        }
        // The campaign's values are what its row now holds.
        if (!idMundo.isEmpty())
            Campanha().vIdMundo = idMundo;
        Campanha().vIdCidade = idCidade;
    }
    // The edits below change the loaded document; GravaMST afterwards is what saves it, in one go
    // for the record and the position together.
    IniStore &mst = Uteis::Store(Uteis::Doc::Mst);
    if (registro)
        Uteis::MemIniOp(mst, QStringLiteral("G"), QStringLiteral("Climas"), QStringLiteral("CitAtual"),
                        CidadeAtual::Escreve(*registro));
    if (posicao) {
        Uteis::MemIniOp(mst, QStringLiteral("G"), QStringLiteral("Local"), QStringLiteral("ID_MUN"),
                        QString::number(m->IdMundo()));
        Uteis::MemIniOp(mst, QStringLiteral("G"), QStringLiteral("Local"), QStringLiteral("LONGITUDE"), longitude);
        Uteis::MemIniOp(mst, QStringLiteral("G"), QStringLiteral("Local"), QStringLiteral("LATITUDE"), latitude);
    }
    if (!Uteis::GravaMST()) {
        const QString motivo = Uteis::FalhaGravacao();
        Erro(falha + (motivo.isEmpty() ? QString() : QStringLiteral("\r") + motivo));
        return false;
    }
    if (!nome.isEmpty()) {
        // The place is already saved at this point, so a log line that fails is noted as an error
        // and the result stays true.
        try {
            Uteis::LogTurn(QString(), QStringLiteral("Definido Cidade Atual: ") + nome);
        } catch (const std::exception &e) {
            Uteis::AppendError(QStringLiteral("TFrmMapa.DefineCidade: ") + MotivoErro(e));
        }
    }
    return true;
}

// Works on the pressed pin and reads the city anew, even if no card is open. World and coordinates
// are not passed, so those values stay as they were.
void TFerramentasMapa::BtnDefineClick()
{
    traceFerramentas("BtnDefineClick");
    if (vIdPino < 1)
        return Erro(QStringLiteral("Selecione uma cidade para Definir!"));
    TCidadeCartao c;
    if (!LeCidade(vIdPino, c))
        return Erro(QString::fromUtf8(Locais::kFalhaSalvar));
    const CidadeAtual::TRegistroCidade r = Registro(c.config);
    if (GravaLugar(QString(), QString::number(vIdPino), &r, r.cit, false, {}, {}))
        OK(QStringLiteral("Cidade ") + r.cit + QStringLiteral(" definida com Atual!"));
}

void TFerramentasMapa::BtnDefCitClick()
{
    traceFerramentas("BtnDefCitClick");
    const auto id = Uteis::IdValido(BtnDefCit->property("TagString").toString());
    // The id on the button must match the card last shown, since the record below is built from
    // that card's stored data. After HTML has failed to load a city, vIdCartao is 0 and the match
    // fails.
    if (!id || *id != vIdCartao)
        return Erro(QStringLiteral("Selecione uma cidade para Definir!"));
    const CidadeAtual::TRegistroCidade r = Registro(vCartao.config);
    QString lo, la;
    // The coordinates come from the map's own list, which also reflects pins moved since it was
    // loaded.
    for (const Mapa::TLugar &l : m->Cidades())
        if (l.id.toLongLong() == *id) {
            lo = l.longitude;
            la = l.latitude;
        }
    if (GravaLugar(QString::number(m->IdMundo()), QString::number(*id), &r, r.cit, true, lo, la))
        OK(QStringLiteral("Cidade definida com Atual!"));
}

void TFerramentasMapa::BtnGrupoClick()
{
    traceFerramentas("BtnGrupoClick");
    Limpa();
    const Mapa::TGrupo g = m->Grupo();
    // If the party already has a marker, Local is called with its coordinates before the wait for
    // a new place begins.
    if (g.Visivel())
        m->Local(virgulaMapa(g.longitude), virgulaMapa(g.latitude), false);
    vAdicionar = false;
    vGrupo = true;
    Espera(true);
}

// Travel is recorded as a special city id supplied by Locais::Viagem, for road or boat. The name
// is passed empty so that GravaLugar does not log a defined city; the travel text is logged here
// instead.
void TFerramentasMapa::Viajando(bool barco)
{
    const Locais::TViagem v = Locais::Viagem(barco);
    if (!GravaLugar(QString(), v.idCidade, nullptr, QString(), false, {}, {}))
        return;
    try {
        Uteis::LogTurn(QString(), v.log);
    } catch (const std::exception &e) {
        Uteis::AppendError(QStringLiteral("TFrmMapa.Viajando: ") + MotivoErro(e));
    }
    OK(v.mensagem);
}

namespace FerramentasMapaUi {

// Connects the map's hooks to the tools. The small function f finds the current map at each event,
// so the hooks keep working when one map replaces another. With no map or no tools, the pin and
// mouse hooks answer false and the edit mode hook does nothing.
void Ligar()
{
    TGanchosMapa &g = TFrmMapa::Ganchos();
    auto f = [] { return FrmMapa ? FrmMapa->Ferramentas() : nullptr; };
    g.PinoPressionado = [f](qint64 id, const QString &dono) { return f() && f()->PinoPressionado(id, dono); };
    g.Pressiona = [f](QPointF p) { return f() && f()->Pressiona(p); };
    g.Move = [f](QPointF p) { return f() && f()->Move(p); };
    g.Solta = [f](QPointF p) { return f() && f()->Solta(p); };
    g.ModoEdicao = [f] {
        if (f())
            f()->ModoEdicao();
    };
}

}
