/*
 * Polls for the commands sent to the current player character and carries them out. A tick that is
 * due fetches one text, parses it and dispatches it by its head to a handler bound at
 * construction. Handlers reach forms, storage and the board through callbacks that may be unset,
 * so most steps are skipped when nobody supplied them. Rights are settled in two places: the
 * registration says whether only the master may send a command, and the board wrappers then check
 * token control or ownership. The session object, the raw command text and the target lists are
 * shared state, reset or filled before a handler runs.
 */
#include "CanalJogador.h"

#include "ComandosQuadro.h"

#include "AlvoSessao.h"
#include "Beneficios.h"
#include "Consulta.h"
#include "EstadoPersonagem.h"
#include "Listas.h"
#include "Numeros.h"
#include "Sessao.h"
#include "Sondagem.h"
#include "Stores.h"
#include "Tags.h"
#include "Trace.h"

#include <QUrl>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

const QString kRotina = QStringLiteral("TFrmFichas.Retorno");

QString S(const char *t) { return QString::fromUtf8(t); }

// The whole trimmed text must be an integer, with one leading plus allowed: " +5 " gives 5, while
// "12a" and an empty text give nullopt. Callers use that to tell "no number" from a real 0.
std::optional<int> Numero(const QString &t)
{
    QString s = t.trimmed();
    if (s.startsWith(u'+'))
        s = s.mid(1);
    bool ok = false;
    const int v = s.toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

int Inteiro(const Canal::TComando &c, int i, int padrao)
{
    return Numero(c.Campo(i)).value_or(padrao);
}

// A board coordinate, with a point or the board's decimal comma; 1 when not a number.
double Decimal(const Canal::TComando &c, int i)
{
    QString t = c.Campo(i).trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok && std::isfinite(v) ? v : 1.0;
}

bool TemPalavra(const Canal::TComando &c, const QString &palavra)
{
    return c.Palavras().contains(palavra);
}

// Sender label for the trace and the error log; the user id is shown only when the sender was
// validated.
QString Remetente(const TRemetente &r)
{
    if (!r.valido)
        return QStringLiteral("desconhecido");
    return r.idUsuario + (r.mestre ? QStringLiteral(" (mestre)") : QString());
}

// Returns 0 when the session holds no valid character id, and callers treat 0 as "no character
// selected".
qint64 IdPer()
{
    return Uteis::IdValido(Sessao().vID_PER.trimmed()).value_or(0);
}

qint64 IdCmp()
{
    return Uteis::IdValido(Sessao().vID_CMP.trimmed()).value_or(0);
}

// Builds the key under which turns and targets name the character itself: id 42 gives "PDJ_42". An
// ally's key has at least three parts, so the two forms do not collide.
QString DonoPer()
{
    return QStringLiteral("PDJ_") + QString::number(IdPer());
}

// An unset callback is a silent no-op here, and a return value is discarded. Code that needs the
// result, or a different path when the callback is missing, tests the member itself.
template <typename F, typename... A>
void Chama(const F &f, A &&...a)
{
    if (f)
        f(std::forward<A>(a)...);
}

}

namespace CanalJogador {

QString &TipoAlvo()
{
    return Sessoes::TipoAlvo();
}

// One list for the whole process: Despachar empties it before a command and alvo fills it for the
// target found, so its content is valid only for the command being run.
QString &AtivosAlvo()
{
    static QString l;
    return l;
}

QString &Cena()
{
    static QString c;
    return c;
}

// The turn handlers pass this to Frente to decide whether another form has to be brought forward.
QString &AbaAtual()
{
    static QString a;
    return a;
}

// Picks the click routine that leads from the tab in view to the one whose turn it is; the ally
// case wins over the shape case. With a shape active and "BtnTPET" in view the result is
// "TFrmAliados.BtnTFRMClick". An empty result means there is nothing to switch, either because the
// right tab is already shown or because the name is not one handled here.
QString Frente(bool aliado, bool forma, const QString &aba)
{
    if (aliado) {
        if (aba == QLatin1String("BtnTFIC"))
            return S("TFrmFichas.BtnTPETClick");
        if (aba == QLatin1String("BtnTFRM"))
            return S("TFrmFormas.BtnTPETClick");
        return QString();
    }
    if (forma) {
        if (aba == QLatin1String("BtnTFIC"))
            return S("TFrmFichas.BtnTFRMClick");
        if (aba == QLatin1String("BtnTPET"))
            return S("TFrmAliados.BtnTFRMClick");
        return QString();
    }
    if (aba == QLatin1String("BtnTFRM"))
        return S("TFrmFormas.BtnTFICClick");
    if (aba == QLatin1String("BtnTPET"))
        return S("TFrmAliados.BtnTFICClick");
    return QString();
}

QString Parabens(int de, int para, const QString &nome)
{
    // Every level reached counts: a jump over two levels brings both levels' choices.
    int pontos = 0, talentos = 0;
    // Levels divisible by 4 give a point and those divisible by 3 a talent; 12 gives both. Going
    // from 3 to 6 visits 4, 5 and 6: one point from 4 and one talent from 6. Starting no lower
    // than 2 keeps level 0, which divides by both, out of the count. When para is not above de the
    // loop does not run and the sentence about choices is left out.
    for (int n = std::max(de + 1, 2); n <= para; ++n) {
        pontos += n % 4 == 0;
        talentos += n % 3 == 0;
    }
    QStringList escolhas;
    if (pontos > 0)
        escolhas << (pontos == 1 ? S("+1 ponto de Atributo") : S("+%1 pontos de Atributo").arg(pontos));
    if (talentos > 0)
        escolhas << (talentos == 1 ? S("um Talento") : S("%1 Talentos").arg(talentos));
    QString texto = S("Parabéns, ") + nome + S("! Subiu de Nível!") + u'\r';
    if (!escolhas.isEmpty())
        texto += S("Incluindo ") + escolhas.join(S(" e ")) + S(" à escolha.") + u'\r';
    return texto + S("Reabra sua ficha e faça os ajustes necessários.");
}

// The owner is the third part of the key: "X_7_42" belongs to character 42. "PDJ_42" has only two
// parts and gives nullopt, so the character's own key is not mistaken for an ally's.
std::optional<qint64> DonoDoAliado(const QString &chave)
{
    const QStringList partes = chave.split(QLatin1Char('_'));
    if (partes.size() < 3 || partes[0].isEmpty())
        return std::nullopt;
    return Uteis::IdValido(partes[2]);
}

// An empty text may mean that the session has no valid user id, in which case no lookup is made.
QString LeAuto()
{
    const auto id = Uteis::IdValido(Sessao().vID_USU.trimmed());
    return id ? Uteis::LookupName(QStringLiteral("logins"), QStringLiteral("usuario"), QStringLiteral("AUTO"),
                                  QString::number(*id))
              : QString();
}

// Failure is reported by exception: an invalid user id throws before any save is tried, and so
// does a save that reports zero or fewer rows. A normal return therefore means the value was
// accepted.
void GravaAuto(const QString &valor)
{
    const auto id = Uteis::IdValido(Sessao().vID_USU.trimmed());
    if (!id || Uteis::ServerSave(QStringLiteral("logins"), QStringLiteral("usuario"), QString::number(*id),
                                 QStringLiteral("AUTO"), QStringList{valor}) <= 0)
        throw std::runtime_error("o servidor não gravou o personagem em combate");
}

// Maps character id to owning user id for the session's campaign. Without a campaign the map is
// empty, rows whose ID is not valid are skipped, and if an ID came twice the later row would win.
QHash<qint64, QString> Donos()
{
    QHash<qint64, QString> donos;
    const auto cmp = Uteis::IdValido(Sessao().vID_CMP.trimmed());
    if (!cmp)
        return donos;
    Uteis::RecordReader rr(Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("personagem"),
                                             QStringLiteral("ID,ID_USU"),
                                             QStringLiteral("ID_CMP = ") + QString::number(*cmp), QString()));
    while (rr.next())
        if (const auto id = Uteis::IdValido(rr.value(u"ID")))
            donos.insert(*id, rr.value(u"ID_USU"));
    return donos;
}

// Accepts only an absolute http or https address with a host. A bare name such as page.html parses
// as a path without a host, so it is refused before the scheme is looked at.
bool LinkSeguro(const QString &link)
{
    const QUrl url(link.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString esquema = url.scheme().toLower();
    return esquema == QLatin1String("http") || esquema == QLatin1String("https");
}

}

// The handlers bound here capture this object's pointer, so they act on this very instance and
// must not outlive it.
TCanalJogador::TCanalJogador(TVizinhosCanalJogador vizinhos)
    : m_v(std::move(vizinhos)), m_despachante(kRotina)
{
    registra();
}

QStringList TCanalJogador::CabecaDe(const QString &texto) const
{
    return m_despachante.CabecaDe(Canal::TComando::Ler(texto));
}

// Shows commands received over polls made, for example 3/120 under the button's caption.
void TCanalJogador::rotulo()
{
    Chama(m_v.Rotulo, QStringLiteral("Atualizar\r") + QString::number(m_recebidos) + u'/' + QString::number(m_sondagens));
}

// The result says whether a character is selected, not whether anything was fetched: it is true
// even when the channel decides that no poll is due yet.
bool TCanalJogador::Tique()
{
    if (IdPer() == 0)
        return false;
    if (Canal::Tique())
        Retorno();
    return true;
}

Canal::TDespacho TCanalJogador::Retorno()
{
    Canal::Limiar(30);
    // Counted before the checks below, so polls that end early still show in the label. Going back
    // to 1 at 999999999 keeps the counter far from integer overflow.
    m_sondagens = m_sondagens >= 999999999 ? 1 : m_sondagens + 1;
    rotulo();
    // This must come before the fetch: while the session is busy, or without a campaign and a
    // character, no command is taken from the channel that could not be carried out now.
    if (Canal::Ocupado(Sessao()) || IdCmp() == 0 || IdPer() == 0)
        return Canal::TDespacho::Vazio;
    // A supplied Buscar replaces the channel's own fetch entirely; the default asks for this
    // character's "PDJ" commands.
    const TRecebido r = m_v.Buscar ? m_v.Buscar() : Canal::Buscar(QStringLiteral("PDJ"), QString::number(IdPer()));
    if (r.texto.trimmed().isEmpty())
        return Canal::TDespacho::Vazio;
    Canal::Recebeu();
    ++m_recebidos;
    rotulo();
    // A recalculation left pending runs before the command, so that the handler works on
    // up-to-date values.
    if (m_v.RecalculoPendente && m_v.RecalculoPendente())
        Chama(m_v.CalculoAtivos);
    const Canal::TDespacho d = Despachar(r);
    Uteis::ProcAtual() = kRotina + QStringLiteral("_End");
    Uteis::TraceProc();
    return d;
}

Canal::TDespacho TCanalJogador::Despachar(const TRecebido &recebido)
{
    if (recebido.texto.trimmed().isEmpty())
        return Canal::TDespacho::Vazio;
    // Who owns which character is read again once the server's counter of who belongs
    // where moved (a character handed over, a grant): without one, for every command.
    if (recebido.direitos.isEmpty() || recebido.direitos != m_direitos) {
        // Only the flag is cleared; the list is read again by usuarioDe when a check first asks
        // for an owner. A command that needs no ownership check costs no query.
        m_donosLidos = false;
        m_direitos = recebido.direitos;
    }
    const Canal::TComando c = Canal::TComando::Ler(recebido.texto);
    // The head and the sender only: private messages and secret tests stay out of the trace.
    const QStringList cabeca = m_despachante.CabecaDe(c);
    Uteis::ProcAtual() = kRotina + QStringLiteral(" (|") +
                         (cabeca.isEmpty() ? QStringLiteral("?") : cabeca.join(u'|')) + QStringLiteral("| de ") +
                         Remetente(recebido.remetente) + u')';
    Uteis::TraceProc();
    // alvo changes this only when an ally is the target, and some commands never call alvo.
    // Without the reset, the ally of an earlier command would still count as the target.
    CanalJogador::TipoAlvo() = QStringLiteral("Ficha");
    CanalJogador::AtivosAlvo().clear();
    // Kept raw because several handlers copy the exact command into vCallDano or pass it to a
    // setter; it has to be set before the dispatch.
    m_texto = recebido.texto;
    return m_despachante.Despachar(c, recebido.remetente);
}

// The master speaks in the program's message boxes; another player's text goes to the
// players' list under the name the server knows him by, whatever name it carries.
void TCanalJogador::mensagem(const QString &texto, const TRemetente &r)
{
    if (r.valido && r.mestre)
        return Chama(m_v.Mensagem, texto);
    QString nome = m_v.NomeUsuario ? m_v.NomeUsuario(r.idUsuario).trimmed() : QString();
    // With a known name X for user 7 the label is "X (usuário 7)", otherwise "Usuário 7". The id
    // is included so that the sender can be told apart whatever the name looks like.
    nome = nome.isEmpty() ? S("Usuário ") + (r.idUsuario.isEmpty() ? S("desconhecido") : r.idUsuario)
                          : nome + S(" (usuário ") + r.idUsuario + S(")");
    // A text the list does not take is only traced; the list is still refreshed below.
    if (!m_mensagens.Acrescenta(r.idUsuario, nome, texto))
        Uteis::Trace(kRotina + QStringLiteral("_MensagemDescartada"));
    Chama(m_v.MensagensJogadores);
}

// Logs a command whose sender lacks the right to it. The current step name is saved and put back
// so the caller's trace context survives this detour. The result is always false, so a check can
// return it directly.
bool TCanalJogador::recusa(const Canal::TComando &c, const TRemetente &r, const QString &motivo) const
{
    const QString passo = Uteis::ProcAtual();
    Uteis::AppendError(passo + QStringLiteral(" - ") + kRotina + QStringLiteral(": comando |") + c.Cabeca().join(u'|') +
                       QStringLiteral("| do usuário ") + Remetente(r) + QStringLiteral(" recusado: ") + motivo);
    Uteis::Trace(kRotina + QStringLiteral("_Recusado"));
    Uteis::ProcAtual() = passo;
    return false;
}

// The counterpart of recusa for commands that cannot be applied, such as an unknown ally or a
// missing number; the sender is not at issue and is not logged.
void TCanalJogador::naoTratado(const QString &motivo) const
{
    const QString passo = Uteis::ProcAtual();
    Uteis::AppendError(passo + QStringLiteral(" - ") + kRotina + QStringLiteral(": ") + motivo);
    Uteis::Trace(kRotina + QStringLiteral("_NaoTratado"));
    Uteis::ProcAtual() = passo;
}

// ---- The target ----

bool TCanalJogador::alvo(const Canal::TComando &c)
{
    // The ALV tag selects one of three query forms. A name other than the character's is taken as
    // an ally and sets tipo and cmp; the character's own name sets tipo to its "PDJ_" key; no tag
    // sets only idPer. A false result makes the wrappers in registra drop the command before its
    // handler runs.
    const QString alv = c.Tag(QStringLiteral("ALV"));
    const qint64 per = IdPer();
    QString tipo;
    qint64 cmp = 0, idPer = 0;
    if (!alv.isEmpty() && alv != EstadoPersonagem().PerNome) {
        // Only one of this character's allies: never whatever ally happened to be current.
        if (!m_v.RecuperaAliado || !m_v.RecuperaAliado(alv)) {
            naoTratado(QStringLiteral("alvo que não é o personagem nem um de seus aliados"));
            return false;
        }
        CanalJogador::TipoAlvo() = QStringLiteral("Aliados");
        tipo = alv;
        cmp = IdCmp();
    } else if (!alv.isEmpty()) {
        tipo = DonoPer();
    } else {
        idPer = per;
    }
    if (m_v.AtivosAlvo) {
        // The arguments not set above stay empty or 0, which is how the query learns which of the
        // three forms is meant. Without this callback the list stays empty, as Despachar left it.
        Uteis::RecordReader rr(m_v.AtivosAlvo(tipo, cmp, idPer));
        QString lista;
        while (rr.next())
            lista = Uteis::ListInsertSorted(rr.value(QString::fromUtf8("ID_AÇA")), lista);
        CanalJogador::AtivosAlvo() = lista;
    }
    return true;
}

// ---- Sender checks ----

QString TCanalJogador::usuarioDe(qint64 idPer)
{
    // Loaded on the first question and then kept until Despachar clears the flag. The flag is set
    // after the read, so a read that throws is tried again next time. An unknown character gives
    // an empty string.
    if (!m_donosLidos && m_v.Donos) {
        m_donos = m_v.Donos();
        m_donosLidos = true;
    }
    return m_donos.value(idPer);
}

bool TCanalJogador::dono(const TRemetente &r, qint64 idPer)
{
    if (r.valido && r.mestre)
        return true;
    // The test for an empty user id matters: a character missing from the list has an empty owner,
    // which would otherwise equal an empty sender id and pass.
    if (!r.valido || r.idUsuario.isEmpty() || idPer <= 0)
        return false;
    return usuarioDe(idPer) == r.idUsuario;
}

// Hands the ownership question over as a function rather than a copy of the list, so the list is
// read only if the rule really asks. The function holds this object's pointer.
TDonosToken TCanalJogador::donosToken()
{
    return {[this](qint64 idPer) { return usuarioDe(idPer); }, {}};
}

bool TCanalJogador::podeToken(const TRemetente &r, IQuadroJogador &q, int t)
{
    // An index outside the board, including the -1 used as a default, leaves the token empty, and
    // ControlaToken decides that case itself.
    std::optional<TTokenControle> token;
    if (t >= 0 && t < q.QtdTokens())
        token = TTokenControle{q.Chave(t), q.Controle(t)};
    return ControlaToken(r, token, donosToken());
}

int TCanalJogador::indiceToken(IQuadroJogador &q, const Canal::TComando &c, int campo, int padrao) const
{
    // The key stays right when the board renumbered its tokens since the command left.
    const ComandosQuadro::TLido l = ComandosQuadro::Le(c);
    const QString chave = l.Chave();
    if (!chave.isEmpty()) {
        const int t = q.Token(chave);
        // A key that the board does not have gives -2, distinct from the -1 that several commands
        // use as a valid default. Callers therefore test for -2 and not for any negative number.
        // There is no fallback to the index, which could point to another token by now.
        return t >= 0 ? t : -2;
    }
    // The index, or the catalogue's default when the field is no number.
    return l.Valido() ? l.Indice(campo) : Inteiro(c, campo, padrao);
}

// ---- Registration ----

void TCanalJogador::registra()
{
    using Canal::TComando;
    using Canal::TQuemEnvia;
    auto &d = m_despachante;
    const auto mestre = TQuemEnvia::SoMestre;
    // Wraps a handler so that the target is resolved first; if alvo cannot resolve it, the handler
    // is not called and alvo has already logged why.
    const auto jogo = [this](std::function<void(const TComando &)> f) {
        return [this, f](const TComando &c, const TRemetente &) {
            if (alvo(c))
                f(c);
        };
    };

    // The game commands: the master's orders.
    for (const char *ad : {"A", "D"})
        d.Registrar({S(ad), S("BUFF")}, jogo([this, ad = S(ad)](const TComando &c) {
                        Chama(m_v.Buff, ad, c);
                    }),
                    mestre);
    const auto msg = [this](const TComando &c, const TRemetente &r) {
        if (!alvo(c))
            return;
        QStringList campos;
        // The text itself may contain the field separator, so all fields are joined again: a
        // message "a|b" arrives as two fields and is shown whole.
        for (int i = 0; i < c.QtdCampos(); ++i)
            campos << c.Campo(i);
        this->mensagem(campos.join(u'|'), r);
    };
    // The plain form is open to players, whose text mensagem routes to the players' list; the form
    // addressed to ALL is kept for the master.
    d.Registrar({S("MSG")}, msg);
    d.Registrar({S("ALL"), S("MSG")}, msg, mestre);
    d.Registrar({S("PV")}, jogo([this](const TComando &c) { pv(c); }), mestre);
    for (const char *p : {"*", "ALL"})
        d.Registrar({S(p), S("LNK")}, jogo([this](const TComando &c) { link(c); }), mestre);
    for (const QStringList &cab : {QStringList{S("NEW")}, QStringList{S("ALL"), S("NEW")}})
        d.Registrar(cab, jogo([this](const TComando &) { novo(); }), mestre);
    for (const QStringList &cab : {QStringList{S("ON")}, QStringList{S("ALL"), S("ON")}})
        d.Registrar(cab, jogo([this](const TComando &) { on(); }), mestre);
    d.Registrar({S("*"), S("INI")}, jogo([this](const TComando &c) { iniciativa(c); }), mestre);
    d.Registrar({S("TST")}, jogo([this](const TComando &c) { teste(c, false); }), mestre);
    d.Registrar({S("TST"), S("SEC")}, jogo([this](const TComando &c) { teste(c, true); }), mestre);
    d.Registrar({S("*"), S("TRN")}, jogo([this](const TComando &c) { turno(c); }), mestre);
    d.Registrar({S("IMP")}, jogo([this](const TComando &) { Chama(m_v.Imprime); }), mestre);
    for (const QStringList &cab : {QStringList{S("DIA")}, QStringList{S("ALL"), S("DIA")}})
        d.Registrar(cab, jogo([this](const TComando &c) {
                        // A missing or unreadable count means one day. The print callback comes
                        // second, after the new day has been applied.
                        Chama(m_v.NovoDia, Inteiro(c, 0, 1));
                        Chama(m_v.Imprime);
                    }),
                    mestre);
    d.Registrar({S("XP")}, jogo([this](const TComando &c) { xp(c); }), mestre);
    for (const QStringList &cab : {QStringList{S("QST")}, QStringList{S("ALL"), S("QST")}})
        d.Registrar(cab, jogo([this](const TComando &c) { enquete(c); }), mestre);
    d.Registrar({S("CONTROL")}, jogo([this](const TComando &c) { controle(c); }), mestre);
    // Registered without the target wrapper, like the board commands below: it concerns the
    // session's own character, so an ALV tag plays no part.
    d.Registrar({S("RED")}, [this](const TComando &, const TRemetente &) { red(); }, mestre);

    // The attacks, spells, actions and cures aimed at the character or an ally: from any member.
    for (const QStringList &cab : {QStringList{S("*"), S("ATQ")}, QStringList{S("*"), S("MAG")},
                                   QStringList{S("*"), S("CUR")}, QStringList{S("MAG"), S("ARMA")}})
        d.Registrar(cab, jogo([this, cab](const TComando &c) { Chama(m_v.Jogo, cab, c); }));
    d.Registrar({S("AÇA")}, jogo([this](const TComando &c) { Chama(m_v.Acao, c); }));

    // ---- The board ----
    d.Registrar({S("VTT"), S("OPEN")}, [this](const TComando &c, const TRemetente &) {
        // Stored before the invitation callback runs, so that the callback can already read which
        // scene is meant.
        CanalJogador::Cena() = c.Campo(0);
        Chama(m_v.ConviteQuadro);
    }, mestre);
    d.Registrar({S("VTT"), S("PDJ")}, [this](const TComando &, const TRemetente &) { presenca(); }, mestre);

    // Every other board command acts only on an open board.
    using TOp = std::function<void(IQuadroJogador &, const TComando &, const TRemetente &)>;
    const auto quadro = [this](TOp f) {
        return [this, f](const TComando &c, const TRemetente &r) {
            // The board is looked up when a command arrives, not at registration, because it may
            // be opened or closed in between. A command that finds no open board is traced and
            // dropped.
            IQuadroJogador *q = m_v.Quadro ? m_v.Quadro() : nullptr;
            if (!q || !m_v.VTTAberto || !m_v.VTTAberto())
                return Uteis::Trace(kRotina + QStringLiteral("_SemQuadro"));
            f(*q, c, r);
        };
    };
    // Puts VTT in front of the given words, so {"VER", "GRP"} is registered as VTT, VER, GRP. It
    // captures by reference and is used only inside this method, while the handlers it registers
    // hold their own copies.
    const auto vtt = [&](std::initializer_list<const char *> cab, TOp f, TQuemEnvia quem) {
        QStringList l{S("VTT")};
        for (const char *p : cab)
            l << S(p);
        d.Registrar(l, quadro(std::move(f)), quem);
    };
    const auto qualquer = TQuemEnvia::Qualquer;
    // A token change from a player counts only for a token he controls.
    const auto token = [this](int campo, int padrao, std::function<void(IQuadroJogador &, const TComando &, int)> f) {
        return [this, campo, padrao, f](IQuadroJogador &q, const TComando &c, const TRemetente &r) {
            const int t = indiceToken(q, c, campo, padrao);
            // Tested before the permission, since podeToken would see -2 merely as "no token" and
            // the log would blame the sender for a token that is not on the board.
            if (t == -2)
                return Uteis::Trace(kRotina + QStringLiteral("_SemToken"));
            if (!podeToken(r, q, t))
                return void(recusa(c, r, S("token que ele não controla")));
            f(q, c, t);
        };
    };
    // Movement and size of a character's token: from that character's owner.
    const auto doDono = [this](std::function<void(IQuadroJogador &, const TComando &)> f) {
        return [this, f](IQuadroJogador &q, const TComando &c, const TRemetente &r) {
            // Field 0 is the token's key here, not an index, and ownership is judged from that key
            // together with the owners' list.
            if (!DonoDaChave(r, c.Campo(0), donosToken()))
                return void(recusa(c, r, S("token de um personagem que não é seu")));
            f(q, c);
        };
    };

    // The two numbers after campo name select the field with the index and its default: here field
    // 0, or token 1 when it is unreadable. A coordinate such as "2,5" is read as 2.5.
    vtt({"POS"}, token(0, 1, [](IQuadroJogador &q, const TComando &c, int t) { q.SetPos(Decimal(c, 1), Decimal(c, 2), t); }),
        qualquer);
    vtt({"CLICK"}, [](IQuadroJogador &q, const TComando &c, const TRemetente &) { q.SetClick(Decimal(c, 0), Decimal(c, 1)); },
        qualquer);
    vtt({"ALERT"}, [](IQuadroJogador &q, const TComando &c, const TRemetente &) { q.Alerta(c.Campo(0)); }, mestre);
    vtt({"ESAL"}, doDono([](IQuadroJogador &q, const TComando &c) { q.SetTAM(c.Campo(1), c.Campo(2), c.Campo(0)); }),
        qualquer);
    // The order differs from the other token commands: the value is in field 0 and the token in
    // field 1.
    vtt({"DES"}, token(1, -1, [](IQuadroJogador &q, const TComando &c, int t) { q.SetDES({}, {}, c.Campo(0), {}, t); }),
        qualquer);
    // The token is found by the key in field 0, so the index is passed as -1.
    vtt({"MOV"}, doDono([](IQuadroJogador &q, const TComando &c) { q.SetDES(c.Campo(1), c.Campo(2), {}, c.Campo(0), -1); }),
        qualquer);
    vtt({"PV"}, [this](IQuadroJogador &q, const TComando &c, const TRemetente &) {
            const int t = indiceToken(q, c, 0, -1);
            if (t == -2)
                return Uteis::Trace(kRotina + QStringLiteral("_SemToken"));
            q.SetPV(c.Campo(1), t);
        }, mestre);
    vtt({"RTK"}, token(0, -1, [](IQuadroJogador &q, const TComando &c, int t) { q.RotToken(t, c); }), qualquer);
    vtt({"STS"}, token(0, -1, [](IQuadroJogador &q, const TComando &c, int t) { q.SetStatus(c.Campo(1), {}, t); }),
        qualquer);
    vtt({"FOG"}, [](IQuadroJogador &q, const TComando &c, const TRemetente &) { q.Nevoa(Inteiro(c, 0, -1)); }, mestre);
    vtt({"AREA"}, [](IQuadroJogador &q, const TComando &c, const TRemetente &) { q.SetArea(c); }, qualquer);
    // A token hidden from this player reached his board as a tombstone: shown, it is read again.
    vtt({"VER", "GRP"}, [](IQuadroJogador &q, const TComando &c, const TRemetente &) {
            q.ReleOcultos();
            // The master's group panel sends who may see, then which tokens.
            q.SetVerGrp(c.Campo(1), c.Campo(0));
        }, mestre);
    vtt({"VER"}, [this](IQuadroJogador &q, const TComando &c, const TRemetente &) {
            int t = indiceToken(q, c, 0, -1);
            // Only a key the board does not know gives -2. Rereading the hidden tokens can bring
            // it in, so the lookup is repeated once, and only a second miss drops the command.
            if (t == -2) {
                q.ReleOcultos();
                t = indiceToken(q, c, 0, -1);
            }
            if (t == -2)
                return Uteis::Trace(kRotina + QStringLiteral("_SemToken"));
            q.SetVer(c.Campo(1), t);
        }, mestre);
    vtt({"IMG"}, token(0, -1, [](IQuadroJogador &q, const TComando &c, int t) { q.ImagemToken(c.Campo(1), t); }), qualquer);
    vtt({"ASSETS"}, [](IQuadroJogador &q, const TComando &, const TRemetente &) { q.GetImagens(); }, mestre);
    vtt({"TOKEN"}, [](IQuadroJogador &q, const TComando &, const TRemetente &) { q.GetTokens(); }, mestre);
    vtt({"OFF"}, [](IQuadroJogador &q, const TComando &, const TRemetente &) { q.VTTOFF(); }, mestre);
    vtt({"LOG"}, [](IQuadroJogador &q, const TComando &, const TRemetente &) { q.VTTLog(); }, qualquer);
    vtt({"LUZ"}, [](IQuadroJogador &q, const TComando &, const TRemetente &) { q.GetLuzes(); }, mestre);
    vtt({"TXT"}, [](IQuadroJogador &q, const TComando &, const TRemetente &) { q.GetTextos(); }, mestre);
    // The lock is released whenever the word TRUE is absent, whatever else the command says.
    vtt({"TRAVA"}, [](IQuadroJogador &q, const TComando &c, const TRemetente &) { q.SetTrava(TemPalavra(c, S("TRUE"))); },
        mestre);
    vtt({"VERLOG"}, [](IQuadroJogador &q, const TComando &c, const TRemetente &) {
            const bool ver = TemPalavra(c, S("TRUE"));
            q.SetVerLog(ver);
            // The button flips the log panel, so it is pressed only when the panel is not already
            // in the wanted state; pressing it regardless would hide a log that should be shown.
            if (ver != q.LogVisivel())
                q.BtnLogsClick();
        }, mestre);
    // The flag is inverted: TRUE means tokens may go beyond the limits, so confinement is switched
    // off.
    vtt({"EXEDE"}, [](IQuadroJogador &q, const TComando &c, const TRemetente &) { q.SetConfina(!TemPalavra(c, S("TRUE"))); },
        mestre);
    vtt({"CTRL"}, [this](IQuadroJogador &q, const TComando &c, const TRemetente &) {
            const int t = indiceToken(q, c, 0, 0);
            // Stricter than the other token commands, because the index is used directly for this
            // token's control list and short name: -2, -1 and anything past the last token all
            // stop here.
            if (t < 0 || t >= q.QtdTokens())
                return Uteis::Trace(kRotina + QStringLiteral("_SemToken"));
            const QString controle = c.Campo(1);
            q.SetControle(t, controle);
            // The new control list is stored in any case; the jump to the token and the message
            // are only for a player whose character id is in it.
            if (Uteis::ListContains(QString::number(IdPer()), controle, true, true, true)) {
                q.Posiciona(t);
                Chama(m_v.Mensagem, S("Você agora pode controlar o Token ") + q.Abreviado(t));
            }
        }, mestre);
    vtt({"Separa"}, token(0, -1, [](IQuadroJogador &q, const TComando &, int t) { q.Separar(t); }), qualquer);
    vtt({"UNIR"}, [this](IQuadroJogador &q, const TComando &c, const TRemetente &r) {
            const int t1 = indiceToken(q, c, 0, -1);
            int t2 = Inteiro(c, 1, -1);
            // The second token follows the same rule as the first: key number 1, when present,
            // overrides the index in field 1, and a key the board does not have gives -2.
            if (const QString k = ComandosQuadro::Le(c).Chave(1); !k.isEmpty())
                t2 = q.Token(k) >= 0 ? q.Token(k) : -2;
            if (t1 == -2 || t2 == -2)
                return Uteis::Trace(kRotina + QStringLiteral("_SemToken"));
            // Joining changes both tokens, so the sender needs control over both, not just one.
            if (!podeToken(r, q, t1) || !podeToken(r, q, t2))
                return void(recusa(c, r, S("token que ele não controla")));
            q.Unir(t1, t2, c.Campo(2));
        }, qualquer);
    vtt({"EVENTOS"}, [](IQuadroJogador &q, const TComando &, const TRemetente &) { q.GetEventos(); }, mestre);
    vtt({"NEVOAS"}, [](IQuadroJogador &q, const TComando &, const TRemetente &) { q.GetNevoas(); }, mestre);
    vtt({"PAREDES"}, [](IQuadroJogador &q, const TComando &, const TRemetente &) { q.GetParedes(); }, mestre);
    vtt({"EVEN", "SOM"}, [](IQuadroJogador &q, const TComando &c, const TRemetente &) {
            // Two fields are put back together with a closing bar: "a" and "b" become "a|b|".
            q.Som(c.Campo(0) + QLatin1Char('|') + c.Campo(1) + QLatin1Char('|'));
        }, qualquer);
    // A player's copy names the scene's event row (the master's text); a text of its own
    // only the master sends.
    vtt({"EVEN", "MSG"}, [this](IQuadroJogador &q, const TComando &c, const TRemetente &r) {
            const QString f1 = c.Campo(0);
            const auto linha = Numero(f1);
            // A number from 0 up is a row in the scene and is accepted from anyone; other text
            // needs a validated master. A player sending "-1" is refused, while from the master
            // "-1" is taken as literal text.
            if (!(linha && *linha >= 0) && !(r.valido && r.mestre))
                return void(recusa(c, r, S("mensagem de evento que não é do cenário")));
            const QString texto = linha && *linha >= 0 ? q.MensagemEvento(*linha) : f1;
            if (!texto.trimmed().isEmpty())
                this->mensagem(texto, r);
        }, qualquer);
    vtt({"EVEN", "ON"}, [](IQuadroJogador &q, const TComando &c, const TRemetente &) {
            // Negative or unreadable rows are ignored without a trace.
            if (const auto linha = Numero(c.Campo(0)); linha && *linha >= 0)
                q.MarcaEvento(*linha);
        }, mestre);
    vtt({"EVEN", "OFF"}, [this](IQuadroJogador &q, const TComando &c, const TRemetente &r) {
            // A player switches off only the events the scene lets players switch off.
            if (!(r.valido && r.mestre)) {
                const auto linha = Numero(c.Campo(0));
                // The row must be readable, not negative, and have a rule of exactly "1" after
                // trimming; everything else is refused for a player. The master skips this test.
                if (!linha || *linha < 0 || q.RegraEvento(*linha).trimmed() != QLatin1String("1"))
                    return void(recusa(c, r, S("evento que só o mestre desliga")));
            }
            q.SetEventos(c);
        }, qualquer);
    // An unreadable proportion counts as 100.
    vtt({"PROP"}, token(0, -1, [](IQuadroJogador &q, const TComando &c, int t) { q.Proporcional(t, Inteiro(c, 1, 100)); }),
        qualquer);
}

// ---- Handlers ----

void TCanalJogador::pv(const Canal::TComando &c)
{
    // Takes one of three routes, tried in this order: the ally named by the ALI tag, the active
    // shape, or the character. An ally that cannot be retrieved ends the command, so its value is
    // not applied to the character by mistake.
    TSessao &s = Sessao();
    const QString valor = c.Campo(0);
    const QString ali = c.Tag(QStringLiteral("ALI"));
    const QString antes = s.vCallDano;
    // Runs a setter with the busy flag up and restores both session fields afterwards, on an
    // exception too; otherwise a failed setter would leave the session marked busy. The earlier
    // vCallDano is put back rather than cleared, since it may belong to another request.
    const auto ocupa = [&](const std::function<void()> &f) {
        // vCallDano holds "|PV|" while a setter runs, so none answers the master back.
        s.vCallDano = m_texto;
        s.vPVOcupado = true;
        try {
            f();
        } catch (...) {
            s.vPVOcupado = false;
            s.vCallDano = antes;
            throw;
        }
        s.vPVOcupado = false;
        s.vCallDano = antes;
    };
    if (!ali.isEmpty()) {
        if (!m_v.RecuperaAliado || !m_v.RecuperaAliado(ali))
            return naoTratado(QStringLiteral("pontos de vida de quem não é aliado do personagem"));
        return ocupa([&] { Chama(m_v.PVAliado, ali, valor); });
    }
    if (m_v.FormaAtiva && m_v.FormaAtiva()) {
        const TPontosVida &p = EstadoBeneficios().pv;
        // A value without a maximum gets the stored one: "12" with PV_MAX 30 becomes "12/30",
        // while "12/40" is kept as sent.
        const QString texto = valor.contains(u'/') ? valor : valor + u'/' + QString::number(p.PV_MAX);
        return ocupa([&] {
            Uteis::Trace(QStringLiteral("Forma selvagem exibe FrmFormas.EdtPV PV_MAX=") + QString::number(p.PV_MAX) +
                         QStringLiteral(" PV =") + valor);
            Chama(m_v.PVForma, texto);
            // Saved at once: a shape's points lived in memory only until the next save.
            if (m_v.GravaFicha && !m_v.GravaFicha())
                Chama(m_v.Erro, QStringLiteral("Os pontos de vida da forma não foram salvos."));
        });
    }
    // The setter takes the command itself and derives the temporary points.
    Chama(m_v.PVMestre, m_texto, valor);
}

void TCanalJogador::link(const Canal::TComando &c)
{
    const QString endereco = c.Campo(0);
    if (TemPalavra(c, S("APP"))) {
        // The title is the word after TIT; if TIT is absent or is the last word, value returns an
        // empty title.
        const qsizetype i = c.Palavras().indexOf(S("TIT"));
        const QString titulo = i >= 0 ? c.Palavras().value(i + 1) : QString();
        return Chama(m_v.Web, titulo, endereco);
    }
    if (!CanalJogador::LinkSeguro(endereco))
        return naoTratado(QStringLiteral("link que não é http nem https ignorado"));
    // The player is asked first; the link is not opened from here.
    Chama(m_v.PerguntaLink, endereco);
}

void TCanalJogador::novo()
{
    Chama(m_v.LimpaAlvos);
    // An exception from either of these two window steps is swallowed, so that a form in a bad
    // state cannot keep the new start from clearing the automatic character and ending the turn.
    try {
        Chama(m_v.MostraFinaliza, false);
    } catch (...) {
    }
    try {
        Chama(m_v.FechaRolagens);
    } catch (...) {
    }
    // A negative AUTO is left as it is. Anything else is overwritten, including a text that is no
    // number, because it counts as 0. Without a LeAuto callback nothing is written.
    if (m_v.LeAuto && Numero(m_v.LeAuto()).value_or(0) >= 0)
        Chama(m_v.GravaAuto, QStringLiteral("Null"));
    Chama(m_v.Finalizar, 10, DonoPer(), true);
    Chama(m_v.Imprime);
}

// A negative AUTO blocks the change, as in novo; otherwise this character becomes the user's
// automatic one. Unlike in novo, a missing LeAuto does not prevent the write.
void TCanalJogador::on()
{
    if (m_v.LeAuto && Numero(m_v.LeAuto()).value_or(0) < 0)
        return;
    Chama(m_v.GravaAuto, QString::number(IdPer()));
}

void TCanalJogador::iniciativa(const Canal::TComando &)
{
    TSessao &s = Sessao();
    Chama(m_v.FechaTeste);
    Chama(m_v.FechaRolagens);
    s.vRodada = 0;
    TPedidoJogador p;
    p.descricao = S("Rodada de Iniciativas,\rRole pelo App ou Informe o Resultado!");
    p.nome = S("Iniciativa");
    p.bonus = m_v.BonusIniciativa ? m_v.BonusIniciativa() : 0;
    // The session fields are filled before the test form is called, so it finds what is awaited,
    // who called and the original command already in place.
    s.vAguardando = S("Iniciativa");
    s.CallingFormName = S("FrmFichas");
    s.vCallDano = m_texto;
    s.FormReady = false;
    if (m_v.Teste)
        m_v.Teste(p);
    else
        s.vCallDano.clear();  // no test form: the request must not hold the poll
}

void TCanalJogador::teste(const Canal::TComando &c, bool secreto)
{
    TSessao &s = Sessao();
    TPedidoJogador p;
    // Name and difficulty may come as tags or by position: TST or else field 0, CD or else field
    // 1. A difficulty that is no number becomes 0.
    p.nome = c.TemTag(S("TST")) ? c.Tag(S("TST")) : c.Campo(0);
    p.valor = Numero(c.TemTag(S("CD")) ? c.Tag(S("CD")) : c.Campo(1)).value_or(0);
    p.descricao = p.nome + S(" Solicitado pelo Mestre") + u'\r' +
                  (secreto ? S("Protegido pelo Escudo do Mestre!\rO Resultado não lhe será revelado!")
                           : S("Role pelo App ou Informe o Resultado!"));
    s.vAguardando = p.nome;
    s.CallingFormName = S("FrmFichas");
    s.vCallDano = m_texto;
    s.FormReady = false;
    if (m_v.Teste)
        m_v.Teste(p);
    else
        s.vCallDano.clear();
}

void TCanalJogador::turno(const Canal::TComando &c)
{
    // The command is registered with a wildcard first word, so that word carries the key. For
    // character 42, "42" and "PDJ_42" mean the character itself and "X_7_42" one of its allies. A
    // key without a readable owner gives nullopt, which equals no id, and ends in the log.
    const QString chave = c.Cabeca().value(0);
    const int rodada = Inteiro(c, 0, 1);
    const qint64 per = IdPer();
    if (chave == QString::number(per) || chave == DonoPer())
        return turnoProprio(rodada);
    if (CanalJogador::DonoDoAliado(chave) == per)
        return turnoAliado(chave, rodada);
    naoTratado(QStringLiteral("turno de quem não é o personagem nem um de seus aliados"));
}

void TCanalJogador::turnoProprio(int rodada)
{
    TSessao &s = Sessao();
    const QString dono = DonoPer();
    s.vRodada = rodada;
    s.vTPINI = dono;
    IQuadroJogador *q = m_v.Quadro ? m_v.Quadro() : nullptr;
    if (q)
        q->Legenda(QStringLiteral("Tavro       (") + s.vVersao + QStringLiteral(") ( ") + QString::number(rodada) +
                   S("º Turno) de ") + EstadoPersonagem().PerNome);
    Chama(m_v.Mensagem, QString::number(rodada) + S("º Turno, chegou sua vez.") + u'\r' + S("Defina seus status e Ações!") +
                            u'\r' + S("Role seus Ataques e no final clique em Ficha/Finalizar Turno!"));
    Chama(m_v.MostraFinaliza, true);
    const bool forma = m_v.FormaAtiva && m_v.FormaAtiva();
    // The flag is up only while the points are set for the new turn, and it is lowered before an
    // exception is passed on, so a failed setter does not leave it standing.
    s.vPVOcupado = true;
    try {
        Chama(forma ? m_v.SetaPVForma : m_v.SetaPVTurno);
    } catch (...) {
        s.vPVOcupado = false;
        throw;
    }
    s.vPVOcupado = false;
    Chama(m_v.Finalizar, 0, dono, true);
    // An empty name means the right form is already in front, so nothing is brought up.
    if (const QString b = CanalJogador::Frente(false, forma, CanalJogador::AbaAtual()); !b.isEmpty())
        Chama(m_v.Traz, b);
    if (q && m_v.VTTAberto && m_v.VTTAberto())
        q->SetStatus(QString(), dono, -1);
    // The first spell of this character still to repeat this round.
    if (m_v.Repeticoes) {
        const auto lista = m_v.Repeticoes();
        for (int i = 0; i < lista.size(); ++i) {
            // An entry marked with the current round is passed over. In round 3, an entry for this
            // character with 3 is skipped and a following one with 2 is repeated; the break limits
            // this to one spell per turn command.
            if (lista[i].first == dono && lista[i].second != rodada) {
                Chama(m_v.RepeteMagia, i);
                break;
            }
        }
    }
}

void TCanalJogador::turnoAliado(const QString &chave, int rodada)
{
    TSessao &s = Sessao();
    // The ally is retrieved before any session field changes, so a turn for an unknown ally leaves
    // the round and the current turn holder as they were.
    if (!m_v.RecuperaAliado || !m_v.RecuperaAliado(chave))
        return naoTratado(QStringLiteral("turno de um aliado que o formulário de aliados não conhece"));
    s.vRodada = rodada;
    const QString nome = m_v.NomeAliado ? m_v.NomeAliado(chave) : chave;
    Chama(m_v.Mensagem, S("Chegou o Turno de ") + nome + u',' + u'\r' + S("Defina seus status e Ações!") + u'\r' +
                            S("Role seus Ataques e no final clique em Ficha/Finalizar Turno!"));
    s.vTPINI = chave;
    IQuadroJogador *q = m_v.Quadro ? m_v.Quadro() : nullptr;
    if (q)
        q->Legenda(QStringLiteral("Tavro       (") + s.vVersao + QStringLiteral(") ( ") + QString::number(rodada) +
                   S("º Turno) de ") + nome);
    Chama(m_v.Finalizar, 0, chave, true);
    // The button that ends an ally's turn is offered only when the session has a campaign.
    Chama(m_v.MostraFinalizaAliado, IdCmp() > 0);
    if (const QString b = CanalJogador::Frente(true, false, CanalJogador::AbaAtual()); !b.isEmpty())
        Chama(m_v.Traz, b);
    if (q && m_v.VTTAberto && m_v.VTTAberto())
        q->SetStatus(QString(), chave, -1);
}

void TCanalJogador::xp(const Canal::TComando &)
{
    // The award was stored before it was sent: the stored total, never the edit plus the amount.
    const std::optional<int> total = m_v.XPGuardado ? m_v.XPGuardado() : std::nullopt;
    if (!total)
        return naoTratado(QStringLiteral("experiência guardada não pôde ser lida"));
    Chama(m_v.MostraXP, *total);
    // The level compared is the one the total gives, less the adjustment: a total worth level 5
    // with an adjustment of 1 gives 4. If the sheet shows 3, Parabens(3, 4) announces one
    // attribute point. The level itself is not changed here, only the message is shown.
    const int nivel = Uteis::LevelFromXP(*total) - (m_v.AjusteNivel ? m_v.AjusteNivel() : 0);
    const int atual = m_v.NivelAtual ? m_v.NivelAtual() : 0;
    if (nivel > atual)
        Chama(m_v.Mensagem, CanalJogador::Parabens(atual, nivel, EstadoPersonagem().PerNome));
}

void TCanalJogador::enquete(const Canal::TComando &c)
{
    TSessao &s = Sessao();
    const auto id = Uteis::IdValido(c.Campo(0).trimmed());
    if (!id)
        return naoTratado(QStringLiteral("enquete sem número"));
    // Asked once a user: the announcement waits in each of his characters' queues, and a
    // poll he answered from the hub or another character, or one closed since, is not
    // put before him again.
    if (m_v.EnquetePendente && !m_v.EnquetePendente(QString::number(*id))) {
        Uteis::Trace(kRotina + QStringLiteral(" - enquete já respondida ou encerrada"));
        return;
    }
    // Set before the form opens so that it can read the poll id and the command. If no form
    // callback exists, vCallDano is cleared again so the request does not stay pending.
    s.FormReady = false;
    s.vID_QUIZ = QString::number(*id);
    s.vCallDano = m_texto;
    if (m_v.Enquete)
        m_v.Enquete(s.vID_QUIZ);
    else
        s.vCallDano.clear();
}

// Field 0 is the character to copy, not the one the command is addressed to; the callback takes a
// list, here with a single id.
void TCanalJogador::controle(const Canal::TComando &c)
{
    const auto id = Uteis::IdValido(c.Campo(0).trimmed());
    if (!id)
        return naoTratado(QStringLiteral("controle sem personagem válido"));
    Chama(m_v.IniciaCopia, QStringList{QString::number(*id)});
}

void TCanalJogador::red()
{
    // A copy started for this character keeps the tracker relaying to it; any other withdraws.
    const QString id = QString::number(IdPer());
    Canal::TComando r({Sessao().vParamPer.trimmed().isEmpty() ? S("RMV") : S("ADD")});
    r.AddTag(S("RED"), id);
    Chama(m_v.EnviaMestre, r.Texto());
}

void TCanalJogador::presenca()
{
    IQuadroJogador *q = m_v.Quadro ? m_v.Quadro() : nullptr;
    // The checks go in order, so a missing board is never asked whether it has loaded. The reply
    // is sent in any case: STS is 2 for an open and loaded board and 1 for all other states.
    const bool carregado = q && m_v.VTTAberto && m_v.VTTAberto() && q->Carregado();
    Chama(m_v.EnviaMestre, Canal::TComando({S("VTT"), S("PDJ")})
                               .AddTag(S("PER"), QString::number(IdPer()))
                               .AddTag(S("NM"), EstadoPersonagem().PerNome + u'(' + Sessao().vUsuario + u')')
                               .AddTag(S("STS"), carregado ? S("2") : S("1"))
                               .Texto());
}
