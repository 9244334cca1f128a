#include "TokensQuadro.h"

#include "ComandosQuadro.h"
#include "Consulta.h"
#include "EnvioQuadro.h"
#include "FrmVTT.h"
#include "ItemToken.h"
#include "Numeros.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"
#include "Trace.h"

#include <QElapsedTimer>
#include <QHash>
#include <QGraphicsItem>
#include <QLabel>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <optional>

namespace TokensQuadro {

namespace {

struct TLinhaPendente {
    qint64 id = 0;
    QStringList campos;
};

// The rows as the server answered them, read one at a time by the ticks: reading them
// costs as much as building their tokens.
struct TCargaTokens {
    std::unique_ptr<Uteis::RecordReader> leitor;
    std::optional<TLinhaPendente> seguinte;
    int proximo = 0;
    bool ativa = false;
    QPointer<QTimer> ligado;
};

TCargaTokens &cargaTokens()
{
    static TCargaTokens c;
    return c;
}

// The next row with a key and a name; none at the end.
std::optional<TLinhaPendente> leLinhaToken(TCargaTokens &c)
{
    static const QStringList colunas = TTokensVTT::Campos().split(QLatin1Char(','));
    while (c.leitor && c.leitor->next()) {
        TLinhaPendente p;
        p.id = c.leitor->value(u"ID").toLongLong();
        for (const QString &col : colunas)
            p.campos << c.leitor->value(col);
        if (!p.campos.value(ColToken::TPINI).isEmpty() && !p.campos.value(ColToken::NOME).isEmpty())
            return p;
    }
    return std::nullopt;
}

void encerraCargaTokens(TCargaTokens &c)
{
    c.ativa = false;
    c.leitor.reset();
    c.seguinte.reset();
    Sessao().vMontando = false;
}

double decimalTokens(const QString &texto)
{
    bool ok = false;
    const double v = QString(texto).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0;
}

void removeItensTokens(TFrmVTT &f)
{
    for (const QString &nome : f.Itens().Nomes(QStringLiteral("Tok"))) {
        QGraphicsItem *i = f.Itens().Acha(nome);
        f.Itens().Remove(nome);
        delete i;
    }
    TokensVisuais::Limpa();
}

void posicionaItemToken(TFrmVTT &f, int t)
{
    const TEstadoQuadro &q = EstadoQuadro();
    const QStringList l = q.tokens.Linha(t);
    if (QGraphicsItem *i = f.Itens().Acha(NomeQuadro::Token(t)))
        i->setPos(q.ParaCena(QPointF(decimalTokens(l.value(ColToken::PX)) * q.vGrade,
                                     decimalTokens(l.value(ColToken::PY)) * q.vGrade)));
}

// `denovo`: a slot already there takes the row (a hidden token read again), the array
// left as it is.
void constroiToken(TFrmVTT &f, int t, const TLinhaPendente &p, bool denovo = false)
{
    TTokensVTT &tk = EstadoQuadro().tokens;
    if (denovo)
        tk.Substitui(t, p.id, TokenLinha::ValoresCarga(p.campos));
    else
        tk.Carrega(t, p.id, TokenLinha::ValoresCarga(p.campos));
    if (TokenLinha::EhLapide(p.campos))
        return;
    f.Pecas().CriaItemToken(f, t);
    // The item then follows its row: size, speeds, conditions, life bar, and its place.
    f.Pecas().AtualizaToken(f, t);
    // Its stored conditions are drawn as a received status is: masked as this viewer
    // hears them, never stored or sent again.
    if (const QString status = p.campos.value(ColToken::STATUS).trimmed(); !status.isEmpty())
        f.SetStatus(QStringLiteral(">") + status, QString(), QString(), t);
    posicionaItemToken(f, t);
}

QString idCampanhaTokens()
{
    const auto cmp = Uteis::IdValido(Sessao().vID_CMP);
    return cmp ? QString::number(*cmp) : QString();
}

}

bool Carregando() { return cargaTokens().ativa; }

void Interrompe()
{
    TCargaTokens &c = cargaTokens();
    if (c.ativa)
        encerraCargaTokens(c);
}

void GetTokens(TFrmVTT &f)
{
    TSessao &s = Sessao();
    s.vMontando = true;
    TCargaTokens &c = cargaTokens();
    c.leitor.reset();
    c.seguinte.reset();
    c.proximo = 0;
    c.ativa = true;
    removeItensTokens(f);
    const QString cmp = idCampanhaTokens();
    if (!cmp.isEmpty()) {
        // Rows without a key or a name never reach a board; only the master may delete.
        if (s.vMestre) {
            Uteis::ServerExec(QStringLiteral("delete from campanha.tokens where ID_CMP = ") + cmp +
                              QStringLiteral(" and TPINI = ''"));
            Uteis::ServerExec(QStringLiteral("delete from campanha.tokens where ID_CMP = ") + cmp +
                              QStringLiteral(" and NOME = ''"));
        }
        // By ID: every copy numbers the tokens alike.
        c.leitor = std::make_unique<Uteis::RecordReader>(
            Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("tokens"), QStringLiteral("ID,") + TTokensVTT::Campos(),
                              QStringLiteral("ID_CMP = ") + cmp + QStringLiteral(" order by ID"), QString()));
        c.seguinte = leLinhaToken(c);
    }
    if (!c.seguinte)
        EstadoQuadro().tokens.Limpa();
    if (f.lblStatus)
        f.lblStatus->setText(TokenLinha::TextoCarga(s.vMestre, 0));
    QTimer *t = f.TTokens;
    if (c.ligado != t) {
        QObject::connect(t, &QTimer::timeout, &f, [&f] { TTokensTimer(f); });
        c.ligado = t;
    }
    t->setSingleShot(true);
    // The window repaints between two ticks.
    t->setInterval(1);
    t->start();
}

void TTokensTimer(TFrmVTT &f)
{
    TCargaTokens &c = cargaTokens();
    if (f.TTokens)
        f.TTokens->stop();
    if (!c.ativa)
        return;
    QElapsedTimer relogio;
    relogio.start();
    while (c.seguinte) {
        constroiToken(f, c.proximo, *c.seguinte);
        ++c.proximo;
        c.seguinte = leLinhaToken(c);
        if (relogio.elapsed() >= OrcamentoTick)
            break;
    }
    if (f.lblStatus)
        f.lblStatus->setText(TokenLinha::TextoCarga(Sessao().vMestre, c.proximo));
    if (c.seguinte) {
        f.TTokens->start();
        return;
    }
    encerraCargaTokens(c);
    f.TokensCriados();
}

int ReleOcultos(TFrmVTT &f)
{
    TTokensVTT &tk = EstadoQuadro().tokens;
    if (Sessao().vMestre || Carregando())
        return 0;
    QHash<qint64, int> lapides;
    QStringList ids;
    for (int t = 0; t < tk.Tamanho(); ++t)
        if (tk.IdServidor(t) > 0 && TokenLinha::EhLapide(tk.Linha(t))) {
            lapides.insert(tk.IdServidor(t), t);
            ids << QString::number(tk.IdServidor(t));
        }
    if (ids.isEmpty())
        return 0;
    TCargaTokens c;
    c.leitor = std::make_unique<Uteis::RecordReader>(
        Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("tokens"), QStringLiteral("ID,") + TTokensVTT::Campos(),
                          QStringLiteral("ID in (") + ids.join(QLatin1Char(',')) + QStringLiteral(")"), QString()));
    int voltaram = 0;
    while (const auto p = leLinhaToken(c))
        if (lapides.contains(p->id) && !TokenLinha::EhLapide(p->campos)) {
            constroiToken(f, lapides.value(p->id), *p, true);
            ++voltaram;
        }
    // A new item starts at the bottom of the board: it takes its layer as a load gives it,
    // over the texts and areas and among the other tokens.
    if (voltaram > 0)
        f.Pecas().OrdenarObjetos(f);
    return voltaram;
}

bool DelToken(TFrmVTT *f, int T)
{
    TTokensVTT &tk = EstadoQuadro().tokens;
    // Only the master deletes tokens: the row rule would drop a player's delete unseen,
    // and his board would then differ from everybody's.
    if (!Sessao().vMestre || T < 0 || T >= tk.Tamanho() || TokenLinha::EhLapide(tk.Linha(T)))
        return false;
    const qint64 id = tk.IdServidor(T);
    const bool ultimo = T == tk.Tamanho() - 1;
    if (id > 0) {
        // The last row goes; any other becomes its tombstone in place, keeping its ID and
        // so the order every copy loads, its key freed for a new token of that name.
        const bool ok = ultimo ? Uteis::ServerExec(QStringLiteral("delete from campanha.tokens where ID = ") +
                                                   QString::number(id))
                               : Uteis::ServerSave(QStringLiteral("campanha"), QStringLiteral("tokens"),
                                                   QString::number(id), QStringLiteral("NOME,TPINI"),
                                                   QStringList{TokenLinha::Lapide, TokenLinha::ChaveLapide(id)}) > 0;
        if (!ok) {
            Uteis::AppendError(QStringLiteral("TFrmVTT.DelToken - o servidor recusou apagar o token ") +
                               tk.Linha(T).value(ColToken::TPINI));
            return false;
        }
    }
    if (f) {
        const QString nome = NomeQuadro::Token(T);
        QGraphicsItem *i = f->Itens().Acha(nome);
        f->Itens().Remove(nome);
        delete i;
    }
    if (ultimo)
        tk.RemoveUltimo();
    else
        tk.Lapide(T, TokenLinha::ChaveLapide(id));
    EnviaCallBack(QStringLiteral("PDJ"), ComandosQuadro::Token().Texto(), tk);
    return true;
}

bool ApagaTokenLinha(const QString &chaveLinha)
{
    if (chaveLinha.trimmed().isEmpty())
        return false;
    return DelToken(FrmVTT, EstadoQuadro().tokens.GetToken(QString(), chaveLinha));
}

int AddAvulso(TFrmVTT &f, double x, double y, const TCamposAvulso &c)
{
    TEstadoQuadro &q = EstadoQuadro();
    TTokensVTT &tk = q.tokens;
    const int novo = tk.Tamanho();
    int fonte = -1;
    if (!c.clone.isEmpty())
        for (int t = tk.Tamanho() - 1; t >= 0 && fonte < 0; --t)
            if (tk.Linha(t).value(ColToken::NOME) == c.clone)
                fonte = t;
    const TokenLinha::TTamanhoAvulso tam = TokenLinha::TamanhoAvulso(c.tamanho);
    TNovoToken n;
    n.Nome = c.nome;
    n.ALI = QStringLiteral("CRI");
    n.TPINI = TokenLinha::ChaveAvulso(novo);
    n.ID_PER = n.ID_MON = n.ID_MOD = QStringLiteral("0");
    n.ESPACO = tam.espaco;
    n.Alcance = tam.alcance;
    n.PV = QStringLiteral("10/10");
    n.GRD = QStringLiteral("-1");
    n.TER = QStringLiteral("9");
    n.ESC = n.VOO = QStringLiteral("0");
    n.Ver = QStringLiteral("S");
    n.ROT = QStringLiteral("0");
    n.CNT = QStringLiteral("N");
    n.URL = c.url;
    if (fonte >= 0) {
        const QStringList s = tk.Linha(fonte);
        n.ALI = s.value(ColToken::ALI);
        n.ID_PER = s.value(ColToken::ID_PER);
        n.ID_MON = s.value(ColToken::ID_MON);
        n.ID_MOD = s.value(ColToken::ID_MOD);
        n.TER = s.value(ColToken::TERRA);
        n.ESC = s.value(ColToken::ESCALA);
        n.VOO = s.value(ColToken::VOO);
        n.CNT = s.value(ColToken::CONTROLE);
    }
    // Saved once below, with its place and label.
    const int t = tk.CriaToken(n);
    f.Pecas().CriaItemToken(f, t);
    tk.SetCampo(t, ColToken::ABREVIADO, c.numero);
    const float grade = q.vGrade > 0 ? q.vGrade : 30;
    tk.SetCampo(t, ColToken::PX, Uteis::FormatFloat2(float(x / grade)));
    tk.SetCampo(t, ColToken::PY, Uteis::FormatFloat2(float(y / grade)));
    f.Pecas().AtualizaToken(f, t);
    if (QGraphicsItem *i = f.Itens().Acha(NomeQuadro::Token(t)))
        i->setPos(q.ParaCena(QPointF(x, y)));
    // A token the others would never see does not stay on this board either; the
    // server's refusal reaches the program-wide handler.
    const auto desfaz = [&] {
        QGraphicsItem *i = f.Itens().Acha(NomeQuadro::Token(t));
        f.Itens().Remove(NomeQuadro::Token(t));
        delete i;
        tk.RemoveUltimo();
    };
    bool gravou = false;
    try {
        gravou = tk.GravaToken(t);
    } catch (...) {
        desfaz();
        throw;
    }
    if (!gravou) {
        Uteis::AppendError(QStringLiteral("TFrmVTT.AddAvulso - o servidor recusou gravar o token ") + n.TPINI);
        desfaz();
        return -1;
    }
    EnviaCallBack(QStringLiteral("PDJ"), ComandosQuadro::Token(t).Texto(), tk);
    return t;
}

}
