/*
 * Carries out the commands that reach the master, one at a time. Retorno() fetches a command
 * unless the session is busy, and Despachar() records its head and sender in the trace before the
 * dispatcher picks the handler registra() bound to that head. Handlers for answers, item tests and
 * token changes first ask whether the sender owns the character or controls the token, then write
 * to the grid, the board or the relay list; a refusal goes to the error log. These checks share
 * one owner map, reread when the rights counter moves. Test answers also build up the shared
 * record in TesteMestre().
 */
#include "CanalMestre.h"

#include "ComandosQuadro.h"

#include "Combate.h"
#include "Dice.h"
#include "Elenco.h"
#include "ICallbackSink.h"
#include "Listas.h"
#include "AlvoSessao.h"
#include "Sessao.h"
#include "Sondagem.h"
#include "Stores.h"
#include "Tags.h"
#include "Texto.h"
#include "Trace.h"

#include <algorithm>
#include <QRegularExpression>
#include <cmath>

namespace C = ColunaGrade;

namespace {

// Opens the step text and the trace entries written here, so a log line can be tied to this
// channel.
const QString kRotina = QStringLiteral("TFrmINI.Retorno");

// Literals go through UTF-8 because many carry accents; a head such as "AÇA" read as Latin-1 would
// not equal the same word in a command.
QString S(const char *t) { return QString::fromUtf8(t); }

// A positional integer; padrao when the field is not one.
int Inteiro(const Canal::TComando &c, int i, int padrao)
{
    // toInt also fails on empty text and on a number too large for int, so both give padrao, as
    // does "1.5".
    bool ok = false;
    const int v = c.Campo(i).trimmed().toInt(&ok);
    return ok ? v : padrao;
}

// A positional decimal number, with a point or the board's decimal comma; 1 when not
// one, or when past a million either way (no board is that large).
double Decimal(const Canal::TComando &c, int i)
{
    QString t = c.Campo(i).trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok && std::isfinite(v) && std::fabs(v) <= 1e6 ? v : 1.0;
}

// Gives 0 for text that is no integer; for a PSG tag that means no note, as NotaSemTreino() has
// none for 0.
int InteiroTexto(const QString &t)
{
    bool ok = false;
    const int v = t.trimmed().toInt(&ok);
    return ok ? v : 0;
}

// The character a token or combatant key names: "PDJ_7" and "7" name 7, an ally's key
// its owner ("Inv_3_7_4" -> 7).
std::optional<qint64> PersonagemDaChave(const QString &chave)
{
    if (const auto id = Uteis::IdValido(chave))
        return id;
    // Exactly two parts are wanted here: "pdj_7" gives 7, while a key with more parts falls
    // through to the ally reading below.
    const QStringList partes = chave.split(QLatin1Char('_'));
    if (partes.size() == 2 && partes[0].compare(QLatin1String("PDJ"), Qt::CaseInsensitive) == 0)
        return Uteis::IdValido(partes[1]);
    return TElenco::DonoAliado(chave);
}

// The sender as log entries name him: "12", or "12 (mestre)" for the master.
QString Remetente(const TRemetente &r)
{
    // An id that was not validated is left out of the log text, even when the sender carries one.
    if (!r.valido)
        return QStringLiteral("desconhecido");
    return r.idUsuario + (r.mestre ? QStringLiteral(" (mestre)") : QString());
}

}

// One record for the whole process. respostaTeste() counts its aguardados down, appends to resumo
// and looks rows up in testados, so all three have to be set before the first answer comes in.
TTesteMestre &TesteMestre()
{
    static TTesteMestre t;
    return t;
}

namespace CanalMestre {

// One list for the whole process, returned by reference: relay() changes it in place and jogo()
// reads it to decide whether a command is forwarded to the character's own copy.
QString &Relay()
{
    static QString lista;
    return lista;
}

// The same heads that registra() binds, apart from |ALL|ON|, which is accepted there and does
// nothing. A head added in one place has to be added in the other for the two to agree.
QList<QStringList> Cabecas()
{
    const auto v = [](std::initializer_list<const char *> p) {
        QStringList l;
        for (const char *s : p)
            l << QString::fromUtf8(s);
        return l;
    };
    return {v({"VTT", "CLICK"}), v({"VTT", "PDJ"}),          v({"VTT", "LOG"}),          v({"VTT", "POS"}),
            v({"VTT", "DES"}),   v({"VTT", "MOV"}),          v({"VTT", "ESAL"}),         v({"VTT", "STS"}),
            v({"VTT", "IMG"}),   v({"VTT", "Separa"}),       v({"VTT", "UNIR"}),         v({"VTT", "AREA"}),
            v({"VTT", "RTK"}),   v({"VTT", "PROP"}),         v({"VTT", "EVEN", "SOM"}),  v({"VTT", "EVEN", "MSG"}),
            v({"VTT", "EVEN", "EOP"}),                       v({"MSG"}),                 v({"IDT"}),
            v({"MST", "INI", "RSP"}),                        v({"MST", "RSP"}),          v({"RSP", "DN"}),
            v({"END", "TRN"}),   v({"ADD"}),                 v({"RMV"}),                 v({"*", "ATQ"}),
            v({"*", "MAG"}),     v({"*", "CUR"}),            v({"AÇA"}),                 v({"MAG", "ARMA"})};
}

// mensagem() appends these lines to a text about an attempt to turn or fascinate; they are parted
// by carriage returns, like the other message texts here.
QString LinhasExpulsar()
{
    return S("* Distribua o Dano aos Mortos-Vivos de menor DV mais próximos\r"
             "* Fortalecer Mortos-Vivos e Resistência à Expulsão aumentam o DV efetivo do Mortos-Vivos\r"
             "* Uma Contra Ação de Fascinar pode anular de forma resistida a Destruir e vice versa");
}

// The number comes from the PSG tag of a test answer. Any other number gives an empty text, and
// respostaTeste() then adds no line.
QString NotaSemTreino(int numero)
{
    switch (numero) {
    case 1:
        return S("Sem Treinamento: Esta perícia deve ser usada apenas com treinamento.");
    case 2:
        return S("Sem Treinamento: O personagem recorda apenas informações comuns (CD 10 ou inferior).");
    case 3:
        return S("Sem Treinamento: O personagem não consegue obter sucesso em nenhum teste de Prestidigitação com "
                 "CD superior a 10, exceto para esconder objetos em seu corpo.");
    case 4:
        return S("Sem Treinamento: Para itens exóticos ou raros, um sucesso fornece uma estimativa entre 50% e 150% "
                 "do valor real (2d6+3 vezes 10%).");
    case 5:
        return S("Sem Treinamento: O personagem somente cairá em pé quando superar a CD com uma margem igual ou "
                 "superior a 5 pontos; caso contrário, ficará caído no solo.");
    default:
        return QString();
    }
}

// Cuts at the first " - ": "Caído - Orc" gives "Orc", and "A - B - Orc" gives "B - Orc". A name
// without the separator comes back whole.
QString SemEstado(const QString &alvo)
{
    const qsizetype i = alvo.indexOf(QLatin1String(" - "));
    return i < 0 ? alvo : alvo.mid(i + 3);
}

// Empty text, text that is no whole number and a value past LimitePV either way all give nullopt.
// The bound is what lets callers add and subtract these values in qint64 without wrapping.
std::optional<qint64> PontosDeVida(const QString &texto)
{
    bool ok = false;
    const qint64 v = texto.trimmed().toLongLong(&ok);
    if (!ok || v < -LimitePV || v > LimitePV)
        return std::nullopt;
    return v;
}

// Tells "no number" from "number too large": an empty or worded answer counts as 0 damage, while
// digits past the limit give nullopt and the answer is refused. "+8" gives 8.
std::optional<qint64> DanoRespondido(const QString &texto)
{
    // The pattern is needed because the number conversion fails in the same way for words and for
    // an overflow, which must end differently here.
    static const QRegularExpression inteiro(QStringLiteral("^[+-]?[0-9]+$"));
    if (!inteiro.match(texto.trimmed()).hasMatch())
        return 0;
    return PontosDeVida(texto);
}

// Accepts "12" and "12/30". "12/" fails because its empty second part is no number, and "1/2/3"
// because it has three parts.
bool TextoPVValido(const QString &texto)
{
    const QStringList partes = texto.split(u'/');
    if (partes.size() > 2)
        return false;
    for (const QString &p : partes)
        if (!PontosDeVida(p))
            return false;
    return true;
}

}

TCanalMestre::TCanalMestre(TGradeIniciativa &grade, TVizinhosCanalMestre vizinhos)
    : m_grade(grade), m_v(std::move(vizinhos)), m_despachante(kRotina)
{
    // The handlers registered here capture this, so the object has to stay at its address for as
    // long as the dispatcher may call them.
    registra();
}

// Tells which registered head a text would match without running its handler; an empty list means
// none does.
QStringList TCanalMestre::CabecaDe(const QString &texto) const
{
    return m_despachante.CabecaDe(Canal::TComando::Ler(texto));
}

Canal::TDespacho TCanalMestre::Retorno()
{
    Canal::Limiar(10);
    // A busy session ends the call before the fetch, so no command is taken that could not be
    // handled now.
    if (Canal::Ocupado(Sessao()))
        return Canal::TDespacho::Vazio;
    // A Buscar given by the neighbours replaces the channel's own fetch; the rest of the path
    // stays the same.
    const TRecebido r = m_v.Buscar ? m_v.Buscar() : Canal::Buscar(QStringLiteral("MST"), QStringLiteral("0"));
    if (r.texto.trimmed().isEmpty())
        return Canal::TDespacho::Vazio;
    Canal::Recebeu();
    return Despachar(r);
}

Canal::TDespacho TCanalMestre::Despachar(const TRecebido &recebido)
{
    if (recebido.texto.trimmed().isEmpty())
        return Canal::TDespacho::Vazio;
    // Who owns which character is read again once the server's counter of who belongs
    // where moved (a character handed over, a grant): without one, for every command.
    if (recebido.direitos.isEmpty() || recebido.direitos != m_direitos) {
        // The flag is lowered and nothing is read yet: usuarioDe() reads the owners when a check
        // first needs them, so a command without an owner check costs no read.
        m_donosLidos = false;
        m_direitos = recebido.direitos;
    }
    const Canal::TComando c = Canal::TComando::Ler(recebido.texto);
    // The head and the sender only: private messages and secret tests stay out of the trace.
    const QStringList cabeca = m_despachante.CabecaDe(c);
    // Gives for instance "TFrmINI.Retorno (|VTT|POS| de 12 (mestre))", with "?" in place of a head
    // that matched nothing.
    Uteis::ProcAtual() = kRotina + QStringLiteral(" (|") +
                         (cabeca.isEmpty() ? QStringLiteral("?") : cabeca.join(u'|')) + QStringLiteral("| de ") +
                         Remetente(recebido.remetente) + u')';
    Uteis::TraceProc();
    // The damage and test forms then work on a tracker combatant, not on a sheet.
    Sessoes::TipoAlvo().clear();
    if (cabeca.isEmpty()) {
        // Unknown: nothing of it is written down, its first words may be a player's text.
        const QString passo = Uteis::ProcAtual();
        // The step text is saved before these calls and put back after them, so it still names
        // this command whatever they leave in it.
        Uteis::AppendError(passo + QStringLiteral(" - ") + kRotina + QStringLiteral(": comando desconhecido descartado"));
        Uteis::Trace(kRotina + QStringLiteral("_Descartado"));
        Uteis::ProcAtual() = passo;
        return Canal::TDespacho::Desconhecido;
    }
    return m_despachante.Despachar(c, recebido.remetente);
}

// Logs the head, the sender and the reason but not the command's fields, in keeping with the
// privacy rule of the trace. It changes nothing else and returns false; the handlers, which return
// nothing, drop that value with void().
bool TCanalMestre::recusa(const Canal::TComando &c, const TRemetente &r, const QString &motivo) const
{
    const QString passo = Uteis::ProcAtual();
    Uteis::AppendError(passo + QStringLiteral(" - ") + kRotina + QStringLiteral(": comando |") +
                       c.Cabeca().join(u'|') + QStringLiteral("| do usuário ") + Remetente(r) +
                       QStringLiteral(" recusado: ") + motivo);
    Uteis::Trace(kRotina + QStringLiteral("_Recusado"));
    Uteis::ProcAtual() = passo;
    return false;
}

// ---- Sender checks ----

QString TCanalMestre::usuarioDe(qint64 idPer)
{
    // An id missing from the map forces a read even when the map is fresh, so an id the server
    // does not list is asked for again at each check. With no Donos hook the map stays as it is.
    if ((!m_donosLidos || !m_donos.contains(idPer)) && m_v.Donos) {
        // Again when a character we have not seen turns up, or the server said so.
        m_donos = m_v.Donos();
        m_donosLidos = true;
    }
    // An id without an owner gives an empty text here, which donoEstrito() must not take for a
    // match.
    return m_donos.value(idPer);
}

// The master passes for any character. Anyone else must be the user the server lists as owner; a
// live grant does not count here, unlike in dono().
bool TCanalMestre::donoEstrito(const TRemetente &r, qint64 idPer)
{
    if (r.valido && r.mestre)
        return true;
    // The empty user is turned away before the comparison, because usuarioDe() answers with an
    // empty text for an unknown character and two empty texts would be equal.
    if (!r.valido || r.idUsuario.isEmpty() || idPer <= 0)
        return false;
    return usuarioDe(idPer) == r.idUsuario;
}

// Ownership is tried first, then the live grant, so the Concessao hook is not asked about owners
// or the master.
bool TCanalMestre::dono(const TRemetente &r, qint64 idPer)
{
    if (donoEstrito(r, idPer))
        return true;
    return r.valido && idPer > 0 && m_v.Concessao && m_v.Concessao(r.idUsuario, idPer);
}

// The lookup goes through usuarioDe(), so token checks use the same owner map and the same refresh
// rule as the other checks.
TDonosToken TCanalMestre::donosToken()
{
    return {[this](qint64 idPer) { return usuarioDe(idPer); }, m_v.Concessao};
}

bool TCanalMestre::podeToken(const TRemetente &r, int t)
{
    IQuadroCanal *q = m_v.Quadro ? m_v.Quadro() : nullptr;
    std::optional<TTokenControle> token;
    // With no board or an index outside the token list, token stays empty and ControlaToken()
    // decides without one. value() gives an empty text for a column the row does not have.
    if (q && t >= 0 && t < q->Tokens().Tamanho()) {
        const QStringList linha = q->Tokens().Linha(t);
        token = TTokenControle{linha.value(ColToken::TPINI), linha.value(ColToken::CONTROLE)};
    }
    return ControlaToken(r, token, donosToken());
}

// ---- Registration ----

void TCanalMestre::registra()
{
    using Canal::TComando;
    auto &d = m_despachante;
    // The board is asked for at each command, not once at registration, because it may open or
    // close in between.
    const auto quadro = [this]() -> IQuadroCanal * { return m_v.Quadro ? m_v.Quadro() : nullptr; };
    // A board command with no board open is dropped, as the board would be the only one to act.
    const auto noQuadro = [quadro](std::function<void(IQuadroCanal &, const TComando &, const TRemetente &)> f) {
        // Both callables are captured by value: the returned handler outlives this call, and a
        // reference would dangle.
        return [quadro, f](const TComando &c, const TRemetente &r) {
            if (IQuadroCanal *q = quadro())
                f(*q, c, r);
            else
                Uteis::Trace(kRotina + QStringLiteral("_SemQuadro"));
        };
    };

    // The tracker's own call to the group to read the targets again comes back to it too:
    // the master already has them.
    d.Registrar({S("ALL"), S("ON")}, [](const TComando &, const TRemetente &) {});

    d.Registrar({S("VTT"), S("CLICK")}, noQuadro([this](IQuadroCanal &q, const TComando &c, const TRemetente &) {
                    if (m_v.VTTAberto && m_v.VTTAberto())
                        q.SetClick(Decimal(c, 0), Decimal(c, 1));
                }));
    d.Registrar({S("VTT"), S("PDJ")}, noQuadro([this](IQuadroCanal &q, const TComando &c, const TRemetente &r) {
                    const auto per = Uteis::IdValido(c.Tag(S("PER")));
                    // The strict check is used here: a player who has the character through a
                    // grant does not announce its presence.
                    if (!per || !donoEstrito(r, *per))
                        return void(recusa(c, r, S("presença de um personagem que não é seu")));
                    q.SetPLAY(c.Tag(S("PER")), c.Tag(S("NM")), c.Tag(S("STS")));
                }));
    d.Registrar({S("VTT"), S("LOG")}, noQuadro([](IQuadroCanal &q, const TComando &, const TRemetente &) { q.VTTLog(); }));

    // Token changes: the token is found by the key it carries, else by its index.
    const auto tokenCmd = [this, quadro](int campoIndice, std::function<void(IQuadroCanal &, const TComando &, int)> f) {
        // Each token change goes through the same order: board, token, right, action. campoIndice
        // says which field holds the token's index for that head.
        return [this, quadro, campoIndice, f](const TComando &c, const TRemetente &r) {
            IQuadroCanal *q = quadro();
            if (!q)
                return Uteis::Trace(kRotina + QStringLiteral("_SemQuadro"));
            const int t = indiceToken(*q, c, campoIndice, S("TPINI"));
            // -2 means the command carried a key that no token has. An unreadable index gives -1
            // instead, which is not stopped here and reaches podeToken() as "no token".
            if (t == -2)
                return Uteis::Trace(kRotina + QStringLiteral("_SemToken"));
            if (!podeToken(r, t))
                return void(recusa(c, r, S("token que ele não controla")));
            f(*q, c, t);
        };
    };
    // Field 0 is the token's index, fields 1 and 2 its position, and fields 3 and 4 go to
    // Movimento as they came.
    d.Registrar({S("VTT"), S("POS")}, tokenCmd(0, [](IQuadroCanal &q, const TComando &c, int t) {
                    q.Movimento(c.Campo(3), c.Campo(4));
                    q.SetPos(Decimal(c, 1), Decimal(c, 2), t);
                }));
    // The index is in field 1 for this head, since field 0 holds the value to set; the other token
    // commands have it in field 0.
    d.Registrar({S("VTT"), S("DES")}, tokenCmd(1, [](IQuadroCanal &q, const TComando &c, int t) {
                    q.SetDES({}, {}, {}, c.Campo(0), {}, {}, t);
                }));
    d.Registrar({S("VTT"), S("STS")}, tokenCmd(0, [](IQuadroCanal &q, const TComando &c, int t) {
                    q.SetStatus(c.Campo(1), {}, {}, t);
                }));
    d.Registrar({S("VTT"), S("IMG")}, tokenCmd(0, [](IQuadroCanal &q, const TComando &c, int t) {
                    q.ImagemToken(c.Campo(1), t, false, false);
                }));
    d.Registrar({S("VTT"), S("Separa")}, tokenCmd(0, [](IQuadroCanal &q, const TComando &, int t) {
                    q.Separar(t, false);
                }));
    d.Registrar({S("VTT"), S("RTK")}, tokenCmd(0, [](IQuadroCanal &q, const TComando &c, int t) {
                    q.RotToken(t, c);
                }));
    // The size a controller gave his token, within the size slider's range; he saved it.
    d.Registrar({S("VTT"), S("PROP")}, tokenCmd(0, [](IQuadroCanal &q, const TComando &c, int t) {
                    // "250" becomes 200 and "-5" becomes 0; a missing or unreadable size counts as
                    // 100.
                    q.Proporcional(t, std::clamp(Inteiro(c, 1, 100), 0, 200));
                }));
    // Joining involves two tokens, so both must be found and both must pass the sender check; one
    // failure drops the whole command.
    d.Registrar({S("VTT"), S("UNIR")}, noQuadro([this](IQuadroCanal &q, const TComando &c, const TRemetente &r) {
                    const int t1 = indiceToken(q, c, 0, S("TPINI"));
                    const int t2 = indiceToken(q, c, 1, S("TPINI2"));
                    if (t1 == -2 || t2 == -2)
                        return Uteis::Trace(kRotina + QStringLiteral("_SemToken"));
                    if (!podeToken(r, t1) || !podeToken(r, t2))
                        return void(recusa(c, r, S("token que ele não controla")));
                    q.Unir(t1, t2, c.Campo(2), false);
                }));
    // Movement and size of a character's token: from that character's owner.
    d.Registrar({S("VTT"), S("MOV")}, noQuadro([this](IQuadroCanal &q, const TComando &c, const TRemetente &r) {
                    // Field 0 is a combatant key here, not an index. The board gets that key
                    // together with the index -1.
                    if (!DonoDaChave(r, c.Campo(0), donosToken()))
                        return void(recusa(c, r, S("token de um personagem que não é seu")));
                    q.SetDES(c.Campo(1), {}, c.Campo(2), {}, c.Campo(0), {}, -1);
                }));
    d.Registrar({S("VTT"), S("ESAL")}, noQuadro([this](IQuadroCanal &q, const TComando &c, const TRemetente &r) {
                    if (!DonoDaChave(r, c.Campo(0), donosToken()))
                        return void(recusa(c, r, S("token de um personagem que não é seu")));
                    q.SetTAM(c.Campo(1), c.Campo(2), c.Campo(0), {}, -1);
                }));
    d.Registrar({S("VTT"), S("AREA")}, noQuadro([](IQuadroCanal &q, const TComando &c, const TRemetente &) { q.SetArea(c); }));
    d.Registrar({S("VTT"), S("EVEN"), S("SOM")},
                noQuadro([](IQuadroCanal &q, const TComando &c, const TRemetente &) { q.Som(c); }));
    d.Registrar({S("VTT"), S("EVEN"), S("EOP")}, noQuadro([this](IQuadroCanal &q, const TComando &c, const TRemetente &r) {
                    // The event row, then the id of the character who set it off.
                    const auto per = Uteis::IdValido(c.Campo(1));
                    if (!per || !donoEstrito(r, *per))
                        return void(recusa(c, r, S("evento disparado por um personagem que não é seu")));
                    q.SetEventos(c);
                }));
    // Registered without noQuadro because eventoMensagem() has its own way of acting when no board
    // is open.
    d.Registrar({S("VTT"), S("EVEN"), S("MSG")}, [this](const TComando &c, const TRemetente &r) { eventoMensagem(c, r); });

    d.Registrar({S("MSG")}, [this](const TComando &c, const TRemetente &r) {
        // The player's text may itself contain "|", which splits it into fields; joining them with
        // the same sign gives back the whole message.
        QStringList campos;
        for (int i = 0; i < c.QtdCampos(); ++i)
            campos << c.Campo(i);
        mensagem(campos.join(u'|'), r);
    });
    d.Registrar({S("IDT")}, [this](const TComando &c, const TRemetente &r) { identifica(c, r); });
    // Four kinds of answer share one handler, which finds the combatant and checks the sender once
    // and then tells the kinds apart by the head.
    for (const QStringList &cab : {QStringList{S("MST"), S("INI"), S("RSP")}, QStringList{S("MST"), S("RSP")},
                                   QStringList{S("RSP"), S("DN")}, QStringList{S("END"), S("TRN")}})
        d.Registrar(cab, [this](const TComando &c, const TRemetente &r) { resposta(c, r); });
    d.Registrar({S("ADD")}, [this](const TComando &c, const TRemetente &r) { relay(c, r, true); });
    d.Registrar({S("RMV")}, [this](const TComando &c, const TRemetente &r) { relay(c, r, false); });
    for (const QStringList &cab : {QStringList{S("*"), S("ATQ")}, QStringList{S("*"), S("MAG")},
                                   QStringList{S("*"), S("CUR")}, QStringList{S("AÇA")}, QStringList{S("MAG"), S("ARMA")}})
        d.Registrar(cab, [this](const TComando &c, const TRemetente &r) { jogo(c, r); });
}

// ---- Board ----

int TCanalMestre::indiceToken(IQuadroCanal &q, const Canal::TComando &c, int campo, const QString &tag) const
{
    // The key stays right when the board renumbered its tokens since the command left.
    const ComandosQuadro::TLido l = ComandosQuadro::Le(c);
    // A key wins over the index. When the key matches no token the result is -2 and the index is
    // not tried, as it may by now belong to another token.
    const QString chave = l.Chave(tag == QLatin1String("TPINI2") ? 1 : 0);
    if (!chave.isEmpty()) {
        const int t = q.Tokens().GetToken(chave, QString());
        return t >= 0 ? t : -2;
    }
    // The index, or the catalogue's default when the field is no number.
    return l.Valido() ? l.Indice(campo) : Inteiro(c, campo, -1);
}

void TCanalMestre::eventoMensagem(const Canal::TComando &c, const TRemetente &r)
{
    // The first field is either a row of the events grid or the text itself: "12" is row 12, while
    // "-3" and words are shown as written.
    const QString a = c.Campo(0);
    bool numero = false;
    const int linha = a.trimmed().toInt(&numero);
    IQuadroCanal *q = m_v.Quadro ? m_v.Quadro() : nullptr;
    if (!q) {
        // No board: the text is shown as a message; a row number has no events grid to read.
        if (!(numero && linha >= 0))
            mensagem(a, r);
        return;
    }
    const QString texto = numero && linha >= 0 ? q->MensagemEvento(linha) : a;
    if (!texto.trimmed().isEmpty())
        mensagem(texto, r);
    // The board is positioned even when the event has no text to show.
    q->Posiciona(c.Campo(1), QString(), -1);
}

// The master's own copies speak in his message boxes; a player's text goes to the
// players' list under the name the server knows him by, whatever name it carries.
void TCanalMestre::mensagem(const QString &texto, const TRemetente &r)
{
    QString t = texto;
    if (t.contains(S("Tentativa de Expulsar ou Fascinar")))
        t += CanalMestre::LinhasExpulsar();
    // The master mark counts only on a validated sender; without that the text goes to the
    // players' list.
    if (r.valido && r.mestre) {
        if (m_v.Mensagem)
            m_v.Mensagem(t);
        return;
    }
    // Gives the server's name followed by " (usuário 12)", or "Usuário 12" when the server has no
    // name for the id, or "Usuário desconhecido" when there is no id either.
    QString nome = m_v.NomeUsuario ? m_v.NomeUsuario(r.idUsuario).trimmed() : QString();
    nome = nome.isEmpty() ? S("Usuário ") + (r.idUsuario.isEmpty() ? S("desconhecido") : r.idUsuario)
                          : nome + S(" (usuário ") + r.idUsuario + S(")");
    if (!m_mensagens.Acrescenta(r.idUsuario, nome, t))
        Uteis::Trace(kRotina + QStringLiteral("_MensagemDescartada"));
    if (m_v.MensagensJogadores)
        m_v.MensagensJogadores();
}

// ---- Item identification ----

void TCanalMestre::identifica(const Canal::TComando &c, const TRemetente &r)
{
    const auto id = Uteis::IdValido(c.Tag(S("ID")));
    if (!id)
        return Uteis::Trace(kRotina + QStringLiteral("_ItemInvalido"));
    // With no Item hook the record is empty, so the command ends below as an item that was not
    // found.
    Uteis::RecordReader rr(m_v.Item ? m_v.Item(*id) : QString());
    if (!rr.next())
        return Uteis::Trace(kRotina + QStringLiteral("_SemItem"));
    // The character is taken from the item's record and not from the command, so the check is made
    // against whoever really holds the item.
    const auto per = Uteis::IdValido(rr.value(u"ID_PER"));
    if (!per || !dono(r, *per))
        return void(recusa(c, r, S("item de um personagem que não é seu")));

    TPedidoVeredito p;
    p.nome = S("Teste de Identificação de Item");
    QString d = c.Tag(S("NM")) + S(" deseja identificar o item ") + rr.value(u"IDENTIFICAR") +
                S(", visto por ele como \"") + rr.value(u"ITEM") + S("\".");

    // A condition is a tag of that name or a word ending in the marker ("LP>").
    const auto tem = [&c](const QString &marca) {
        if (c.TemTag(marca))
            return true;
        for (const QString &w : c.Palavras())
            if (w.contains(marca + u'>'))
                return true;
        return false;
    };
    // The table's order is the order in the message, and each text has to end in a comma because
    // the last one is cut off below. LP with DM gives "Usando uma Lupa, usando Detectar Magias."
    static const QList<QPair<const char *, const char *>> condicoes = {
        {"LP", "Usando uma Lupa,"},
        {"LZ", " em local e com luz apropriada,"},
        {"NZ", " em local ou com luz RUIM,"},
        {"BB", " pesquisando em uma biblioteca,"},
        {"AX", " com ajuda de um aliado ou PDJ,"},
        {"DM", " usando Detectar Magias,"},
        {"MI", " usando a Magias Identificar,"},
    };
    QString cond;
    for (const auto &[marca, texto] : condicoes)
        if (tem(S(marca)))
            cond += S(texto);
    if (!cond.isEmpty()) {
        cond.chop(1);  // the last comma becomes a full stop
        d += S("\rCondições:\r") + cond + u'.';
    }
    // The tag's value is copied after its label, one line for each test, so a test that was not
    // made leaves no line.
    static const QList<QPair<const char *, const char *>> testes = {
        {"CB", "Conhecimento de Bardo: "},
        {"PA", "Perícia Avaliação: "},
        {"CA", "Perícia Conhecimento Arcano: "},
        {"CH", "Perícia Conhecimento da História: "},
        {"IM", "Perícia Identificar Magia: "},
        {"PR", "Perícia Procurar: "},
    };
    QString feitos;
    for (const auto &[tag, rotulo] : testes)
        if (c.TemTag(S(tag)))
            feitos += S(rotulo) + c.Tag(S(tag)) + u'\r';
    if (!feitos.isEmpty())
        d += S("\rTestes Realizados:\r") + feitos;
    p.descricao = d;
    p.sucesso = S("Sucesso (Identificar o Item)");
    // An item of origin "X" has three outcomes. For any other origin fracasso stays empty and the
    // middle outcome is itself the failure, with the item still usable.
    if (rr.value(u"ORIGEM") == QLatin1String("X")) {
        p.parcial = S("Insuficiente mas já pode usar");
        p.fracasso = S("Fracasso e NÃO poderá usá-lo");
    } else {
        p.parcial = S("Fracasso mas pode usar");
    }
    // The session gets the command's text and FormReady is lowered before the hook is called, so
    // whatever the verdict runs finds this command there.
    Sessao().vCallDano = c.Texto();
    Sessao().FormReady = false;
    if (m_v.Veredito)
        m_v.Veredito(p);
}

// ---- Answers ----

void TCanalMestre::resposta(const Canal::TComando &c, const TRemetente &r)
{
    const QStringList cab = c.Cabeca();
    // When several tags carry digits, INV wins over ALI and ALI over PER, since each later test
    // overwrites id.
    QString id = c.Tag(S("PER"));
    bool chave = false;
    if (!Uteis::DigitsOnly(c.Tag(S("ALI"))).isEmpty()) {
        id = c.Tag(S("ALI"));
        chave = true;
    }
    if (!Uteis::DigitsOnly(c.Tag(S("INV"))).isEmpty()) {
        id = c.Tag(S("INV"));
        chave = true;
    }
    if (Uteis::DigitsOnly(id).isEmpty())
        return Uteis::Trace(kRotina + QStringLiteral("_SemCombatente"));
    // PER names a character; ALI and INV a key whose owner is one.
    const auto per = chave ? PersonagemDaChave(id) : Uteis::IdValido(id);
    if (!per || !dono(r, *per))
        return void(recusa(c, r, S("resposta por um combatente que não é seu")));

    // |MST|INI|RSP| is an initiative, |MST|RSP| a test and |RSP|DN| damage; |END|TRN| sets none of
    // the three and falls through to the end-of-turn check in the loop.
    const bool iniciativa = cab.contains(S("INI"));
    const bool teste = !iniciativa && cab.value(1) == QLatin1String("RSP");
    const bool dano = cab.value(0) == QLatin1String("RSP");
    for (int l = 1; l < m_grade.RowCount(); ++l) {
        // The id may stand in the ID or the name column. The first fitting row takes an
        // initiative, test or damage answer; an end of turn goes on looking until a row carries
        // the turn mark.
        if (m_grade.Cell(C::ID, l) != id && m_grade.Cell(C::Nome, l) != id)
            continue;
        // A character's id is only a character row's: a creature's row may carry the same
        // number, and taking it by its place would give it the character's answer.
        if (!chave && m_grade.Cell(C::TP, l) != QLatin1String("PDJ"))
            continue;
        if (iniciativa) {
            m_grade.SetCell(C::INI, l, c.Tag(S("D20")));
            // Kept on the server at once: the master's copy may close before the next save.
            QString motivo;
            if (!Combate::GravaLinhas(m_grade, &motivo) && !motivo.isEmpty())
                Uteis::AppendError(kRotina + QStringLiteral(" iniciativa não gravada: ") + motivo);
            return;
        }
        if (teste) {
            // An answer without a TST tag is dropped before it can touch the count or the summary.
            if (!c.TemTag(S("TST")))
                return;
            return respostaTeste(c, l);
        }
        if (dano)
            return respostaDano(c, r, l);
        // An end of turn counts only from whoever holds the turn now.
        if (m_grade.Cell(C::Ind, l).contains(QChar(0x00BB))) {
            // A row of this combatant without the » mark is passed over; if none carries it, the
            // command ends as _SemLinha.
            if (m_v.BtnINIClick)
                m_v.BtnINIClick();
            return;
        }
    }
    Uteis::Trace(kRotina + QStringLiteral("_SemLinha"));
}

void TCanalMestre::respostaTeste(const Canal::TComando &c, int linha)
{
    TTesteMestre &t = TesteMestre();
    const QString d20 = c.Tag(S("D20"));
    m_grade.SetCell(C::TST, linha, d20);
    // The count decides when an individual test's summary is shown; a group test goes by the rolls
    // in the grid instead.
    --t.aguardados;
    t.resumo += u'\r' + m_grade.Cell(C::Nome, linha) + u' ' + d20;
    if (c.TemTag(S("PSG"))) {
        const QString nota = CanalMestre::NotaSemTreino(InteiroTexto(c.Tag(S("PSG"))));
        if (!nota.isEmpty())
            t.resumo += u'\r' + nota;
    }
    const QString tst = c.Tag(S("TST"));
    // Individual tests end here: the summary is shown once no more answers are awaited. Only a
    // test whose name contains "Grupo" goes on to the average.
    if (!tst.contains(S("Grupo"))) {
        if (t.aguardados < 1 && m_v.Mensagem)
            m_v.Mensagem(t.resumo);
        return;
    }
    int membros = 0;
    qint64 soma = 0;   // a roll is bounded like hit points: many of them never wrap
    bool completo = true;
    for (int l = 1; l < m_grade.RowCount(); ++l) {
        if (!Uteis::ListContains(m_grade.Cell(C::Nome, l), t.testados, true, true, true) &&
            !Uteis::ListContains(m_grade.Cell(C::Desconhecido, l), t.testados, true, true, true))
            continue;
        ++membros;
        const qint64 v = CanalMestre::PontosDeVida(m_grade.Cell(C::TST, l)).value_or(0);
        // An empty, unreadable or below-1 cell means that member has not rolled yet, and the
        // average waits. Rolls left in the column from an earlier test would count as answers, so
        // the cells need to be empty when a group test starts.
        if (v < 1)
            completo = false;
        soma += v;
    }
    if (membros == 0 || !completo || !m_v.Mensagem)
        return;
    // Half to the even number, as the banker rounds.
    const long media = std::lround(std::nearbyint(double(soma) / membros));
    // "D100" in the test's name selects percent signs and a range of 100; otherwise the range is
    // 20. SorteReal() gets the exact sum, not the rounded average: rolls of 10 and 15 show 12 but
    // pass on 25.
    const bool d100 = tst.contains(S("D100"));
    const QString pc = d100 ? QStringLiteral("%") : QString();
    m_v.Mensagem(S("Média do ") + tst + S(": ") + QString::number(media) + pc + S("\rResultado Proporcional: ") +
                 QString::number(Uteis::SorteReal(d100 ? 100 : 20, membros, double(soma))) + pc);
}

void TCanalMestre::respostaDano(const Canal::TComando &c, const TRemetente &r, int linha)
{
    // Without INV the answer brings the new hit points and replaces the cell; with INV it brings
    // the damage, which is taken off what the grid holds.
    if (!c.TemTag(S("INV"))) {
        if (!CanalMestre::TextoPVValido(c.Tag(S("PV"))))
            return void(recusa(c, r, S("pontos de vida fora dos limites")));
        m_grade.SetCell(C::PV, linha, c.Tag(S("PV")).trimmed());
    } else {
        const auto dano = CanalMestre::DanoRespondido(c.Tag(S("DN")));
        if (!dano)
            return void(recusa(c, r, S("dano fora dos limites")));
        // "30/45" with 8 damage becomes "22/45": the part before the slash is reduced, and the
        // slash with up to nine characters after it is kept. A current value that cannot be read
        // counts as 0, and negative damage adds points.
        const QString pv = m_grade.Cell(C::PV, linha);
        const qsizetype barra = pv.indexOf(u'/');
        const qint64 atual = CanalMestre::PontosDeVida(barra < 0 ? pv : pv.left(barra)).value_or(0);
        const QString resto = barra < 0 ? QString() : pv.mid(barra, 10);
        m_grade.SetCell(C::PV, linha, QString::number(atual - *dano) + resto);
    }
    IQuadroCanal *q = m_v.Quadro ? m_v.Quadro() : nullptr;
    // The board gets the cell as just written, so grid and board show the same text; the token is
    // named by the row's IniRow value, with -1 as index.
    if (q && m_v.VTTAberto && m_v.VTTAberto())
        q->SetPV(m_grade.Cell(C::PV, linha), QString(), m_grade.Cell(C::IniRow, linha), -1);
}

// ---- Relay list ----

void TCanalMestre::relay(const Canal::TComando &c, const TRemetente &r, bool adiciona)
{
    const auto id = Uteis::IdValido(c.Tag(S("RED")));
    if (!id)
        return Uteis::Trace(kRotina + QStringLiteral("_SemRED"));
    // Only the copy that plays the character announces it: the master's second copy or
    // the live grantee; its owner may also withdraw it.
    const bool mestre = r.valido && r.mestre;
    const bool concedido = r.valido && m_v.Concessao && m_v.Concessao(r.idUsuario, *id);
    // The master and a live grantee may add and withdraw. An owner without a grant passes for a
    // withdrawal, but adding is refused before ownership is even looked at.
    if (!mestre && !concedido && (adiciona || !donoEstrito(r, *id)))
        return void(recusa(c, r, S("anúncio de um personagem que ele não controla")));
    QString &lista = CanalMestre::Relay();
    const QString item = QString::number(*id);
    lista = adiciona ? Uteis::ListInsertSorted(item, lista) : Uteis::ListRemove(item, lista);
}

// ---- Target and game commands ----

int TCanalMestre::Alvo(const Canal::TComando &c) const
{
    // The state is stripped from both sides, so a command sent before a combatant's state changed
    // still finds its row.
    const QString nome = CanalMestre::SemEstado(c.Tag(S("ALV")));
    // A name as the grid shows it: a state in front and a remark in brackets after it.
    const auto nomeDaLinha = [this](int l) {
        QString n = CanalMestre::SemEstado(m_grade.Cell(C::Nome, l));
        if (n.endsWith(u')')) {
            // "Caído - Orc (ferido)" gives "Orc". Only the last bracket goes, and a name that
            // would be left empty is kept.
            const qsizetype i = n.lastIndexOf(QLatin1String(" ("));
            if (i > 0)
                n = n.left(i);
        }
        return n;
    };
    const auto casa = [&](int l) {
        // An empty target name fits no row; without that test it would match the first row with a
        // blank Desconhecido cell.
        return !nome.isEmpty() && (m_grade.Cell(C::Nome, l) == nome || nomeDaLinha(l) == nome ||
                                   m_grade.Cell(C::Desconhecido, l) == nome || m_grade.ChaveDono(l) == nome);
    };
    const QString pos = c.Tag(S("POS"));
    if (!pos.isEmpty()) {
        // Several rows may share one place in the order. Among them the one whose name fits wins,
        // else the first is taken; the search by name alone below runs when no row has that place.
        QList<int> linhas;
        for (int l = 1; l < m_grade.RowCount(); ++l)
            if (m_grade.Cell(C::IniRow, l) == pos)
                linhas << l;
        for (int l : linhas)
            if (casa(l))
                return l;
        if (!linhas.isEmpty())
            return linhas.first();
    }
    for (int l = 1; l < m_grade.RowCount(); ++l)
        if (casa(l))
            return l;
    // Row 0 is no combatant, as the searches start at 1, so 0 can stand for "not found".
    return 0;
}

// Lets other code ask the wider question, with the master and live grants included.
bool TCanalMestre::Possui(const TRemetente &r, qint64 idPer) { return dono(r, idPer); }

void TCanalMestre::jogo(const Canal::TComando &c, const TRemetente &)
{
    // An attack on objects has no row: it is only reported.
    if (c.Tag(S("ALV")) == QLatin1String("Outros/Objetos") && c.Cabeca().value(1) == QLatin1String("ATQ")) {
        if (m_v.Jogo)
            m_v.Jogo(c.Cabeca(), c);
        return;
    }
    const int l = Alvo(c);
    if (l <= 0)
        return Uteis::Trace(kRotina + QStringLiteral("_SemAlvo"));
    const QString id = m_grade.Cell(C::ID, l);
    const auto idPer = Uteis::IdValido(id);
    if (m_grade.Cell(C::TP, l) == QLatin1String("PDM") && idPer &&
        Uteis::ListContains(id, CanalMestre::Relay(), true, true, true)) {
        // The character's sheet is open in another copy: the command is its to handle.
        Canal::TComando f = Canal::TComando::Ler(c.Texto());
        // A first word of "0" leaves the character open, so it is filled in on a copy of the
        // command; for id 7 it becomes "7". A target given by its Desconhecido text is replaced by
        // the row's name up to the first "_", so "Orc_2" is sent as "Orc".
        if (f.Palavras().value(0) == QLatin1String("0")) {
            f.SetCampo(0, QString::number(*idPer));
            if (c.Tag(S("ALV")) == m_grade.Cell(C::Desconhecido, l)) {
                const QString nome = m_grade.Cell(C::Nome, l);
                const qsizetype sub = nome.indexOf(u'_');
                f.SetTag(S("ALV"), sub < 0 ? nome : nome.left(sub));
            }
        }
        if (m_v.EnviaPDJ)
            m_v.EnviaPDJ(QString::number(*idPer), f.Texto());
        return;
    }
    // The row is selected in the grid and then through the hook before Jogo runs, so the command
    // is handled with its target already selected.
    m_grade.SetSelecionada(l);
    if (m_v.Seleciona)
        m_v.Seleciona(l);
    if (m_v.Jogo)
        m_v.Jogo(c.Cabeca(), c);
}
