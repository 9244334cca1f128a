#pragma once
// The player's side of the live channel: what the master, the master's board and the
// other players' boards send to this character's copy, taken apart by Canal::TComando
// and run by one dispatcher under the head it starts with. The master's orders are
// registered master-only, so the dispatcher drops them from anyone else with one trace
// step; a board change to a token is taken from a player only for a token he controls.
//
//   TCanalJogador canal(vizinhos);
//   if (!canal.Tique()) ...                  // each 500 ms tick of TRetorno; false: no character
//   canal.Despachar({texto, remetente});     // one command, as a test hands it in
//
// Windowless: the sheet, the test, dice, poll, web, allies, shapes and levels forms, the
// effects service and the board are reached through TVizinhosCanalJogador, so tests fake
// them and the forms plug in as they land.

#include "Comando.h"
#include "ControleToken.h"
#include "Despachante.h"
#include "ICallbackSink.h"
#include "MensagensJogadores.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The board form's operations the player's channel drives; the tabletop implements it.
class IQuadroJogador {
public:
    virtual ~IQuadroJogador() = default;
    // Tokens: the index of the token with this owner key (-1 when none), how many there
    // are, and a token's key, short name and controllers (comma list of character ids).
    virtual int Token(const QString &chave) const = 0;
    virtual int QtdTokens() const = 0;
    virtual QString Chave(int t) const = 0;
    virtual QString Abreviado(int t) const = 0;
    virtual QString Controle(int t) const = 0;
    virtual void SetControle(int t, const QString &controle) = 0;
    // The board has finished loading.
    virtual bool Carregado() const = 0;
    virtual void Legenda(const QString &texto) = 0;

    virtual void SetPos(double x, double y, int t) = 0;
    virtual void SetClick(double x, double y) = 0;
    virtual void Alerta(const QString &tpini) = 0;
    virtual void SetTAM(const QString &espaco, const QString &alcance, const QString &tpini) = 0;
    virtual void SetDES(const QString &ter, const QString &voo, const QString &tp, const QString &tpini, int t) = 0;
    virtual void SetPV(const QString &pv, int t) = 0;
    virtual void RotToken(int t, const Canal::TComando &comando) = 0;
    virtual void SetStatus(const QString &status, const QString &tpini, int t) = 0;
    virtual void Nevoa(int numero) = 0;
    virtual void SetArea(const Canal::TComando &comando) = 0;
    virtual void SetVerGrp(const QString &tokens, const QString &ids) = 0;
    virtual void SetVer(const QString &visivel, int t) = 0;
    // Reads again the tokens the server gave as tombstones (hidden from this player).
    virtual void ReleOcultos() = 0;
    virtual void ImagemToken(const QString &url, int t) = 0;
    virtual void GetImagens() = 0;
    virtual void GetTokens() = 0;
    virtual void VTTOFF() = 0;
    virtual void VTTLog() = 0;
    virtual void GetLuzes() = 0;
    virtual void GetTextos() = 0;
    virtual void SetTrava(bool trava) = 0;
    virtual void SetConfina(bool confina) = 0;
    // The roll-log flag and the panel PLog (BtnLogsClick toggles it).
    virtual void SetVerLog(bool ver) = 0;
    virtual bool LogVisivel() const = 0;
    virtual void BtnLogsClick() = 0;
    virtual void Posiciona(int t) = 0;
    virtual void Separar(int t) = 0;
    virtual void Unir(int t1, int t2, const QString &grupo) = 0;
    virtual void GetEventos() = 0;
    virtual void GetNevoas() = 0;
    virtual void GetParedes() = 0;
    virtual void Som(const QString &nome) = 0;
    // GridEventos: column 9 (the message) and column 0 (the mark) of a row; the rule of
    // a row ("1": a player may switch it off); SetEventos with the whole command.
    virtual QString MensagemEvento(int linha) const = 0;
    virtual void MarcaEvento(int linha) = 0;
    virtual QString RegraEvento(int linha) const = 0;
    virtual void SetEventos(const Canal::TComando &comando) = 0;
    virtual void Proporcional(int t, int proporcao) = 0;
};

// A request for the test form (initiative or a test the master asked for); its own name,
// apart from the roll state's test request.
struct TPedidoJogador {
    QString nome;
    QString descricao;
    int bonus = 0;
    int valor = 0;
};

struct TVizinhosCanalJogador {
    // One fetch ("PDJ", this character); null: Canal::Buscar.
    std::function<TRecebido()> Buscar;
    // To the master: "E", "MST", the campaign, "0".
    std::function<void(const QString &texto)> EnviaMestre;
    // LbTop23: "Atualizar\r" + received + "/" + polls.
    std::function<void(const QString &texto)> Rotulo;
    // The character engine's recalculation, when one is pending.
    std::function<bool()> RecalculoPendente;
    std::function<void()> CalculoAtivos;

    // TMensagem.OK (plain text): the program's own and the master's messages.
    std::function<void(const QString &texto)> Mensagem;
    // What other players' copies write: the list (MensagensJogadores()) changed, show it.
    std::function<void()> MensagensJogadores;
    // The name a user id goes by on the server ("" when unknown).
    std::function<QString(const QString &idUsuario)> NomeUsuario;
    // campanha.Ativos ID_AÇA rows (record text) of a target: TIPO and the campaign, or the character.
    std::function<QString(const QString &tipo, qint64 idCmp, qint64 idPer)> AtivosAlvo;
    // The allies form makes this ally (by name or key) its current ally; false: not one of ours.
    std::function<bool(const QString &aliado)> RecuperaAliado;
    // The current ally's name (its section's "Nome").
    std::function<QString(const QString &chave)> NomeAliado;
    // The grant the master switched ("A" on, "D" off): its name (NM), string (BEN) and row (ID).
    std::function<void(const QString &ad, const Canal::TComando &comando)> Buff;

    // Hit points: the sheet's setter for the master's order (derives the temporaries itself),
    // an ally's setter, and a shape's (shown, written under the shape and saved).
    std::function<void(const QString &comando, const QString &valor)> PVMestre;
    std::function<void(const QString &ali, const QString &valor)> PVAliado;
    // The shape's EdtPV shows "atual/máximo" and the form writes it under its section.
    std::function<void(const QString &texto)> PVForma;
    // The character sheet INI saved; false when it was not.
    std::function<bool()> GravaFicha;
    std::function<void(const QString &mensagem)> Erro;
    // [Forma] Ativa is "True".
    std::function<bool()> FormaAtiva;
    // The start-of-turn check of the sheet or the shape (TP 1).
    std::function<void()> SetaPVTurno;
    std::function<void()> SetaPVForma;

    // Links: the desktop opener (http and https only, after the player agreed), the web form.
    std::function<void(const QString &link)> PerguntaLink;
    std::function<void(const QString &titulo, const QString &link)> Web;
    // The second copy of the program with these arguments.
    std::function<void(const QStringList &argumentos)> IniciaCopia;

    // Combat: the target array emptied, the end-of-turn box, the dice and test forms closed,
    // the effects that end expiring, the sheet page redrawn, the new day.
    std::function<void()> LimpaAlvos;
    std::function<void(bool mostra)> MostraFinaliza;
    std::function<void(bool mostra)> MostraFinalizaAliado;
    std::function<void()> FechaRolagens;
    std::function<void()> FechaTeste;
    std::function<void(int turnos, const QString &tipo, bool msg)> Finalizar;
    std::function<void()> Imprime;
    std::function<void(int dias)> NovoDia;
    // logins.usuario AUTO of the signed-in user, read and written (its owner's own row).
    std::function<QString()> LeAuto;
    std::function<void(const QString &valor)> GravaAuto;

    // The test form with a request (vCallDano already holds the command).
    std::function<void(const TPedidoJogador &pedido)> Teste;
    // The character's initiative bonus (combat summary "INI").
    std::function<int()> BonusIniciativa;
    // A page brought to the front: "TFrmFichas.BtnTFRMClick", "TFrmAliados.BtnTFICClick", ...
    std::function<void(const QString &botao)> Traz;
    // The recurring spells of the repeat list: the owner and round of each entry, and one re-issued.
    std::function<QList<QPair<QString, int>>()> Repeticoes;
    std::function<void(int indice)> RepeteMagia;

    // Experience: the stored total (nullopt when it could not be read), the levels form's
    // EdtXP, [Niveis] Ajuste and the current level.
    std::function<std::optional<int>()> XPGuardado;
    std::function<void(int total)> MostraXP;
    std::function<int()> AjusteNivel;
    std::function<int()> NivelAtual;

    // The poll form for a poll id.
    std::function<void(const QString &idQuiz)> Enquete;
    // Whether this user still has the poll to answer: open, in date, his answer not given.
    std::function<bool(const QString &idQuiz)> EnquetePendente;

    // The board form while it exists; null otherwise. The tabletop-open flag.
    std::function<IQuadroJogador *()> Quadro;
    std::function<bool()> VTTAberto;
    // Question 70: join the board?
    std::function<void()> ConviteQuadro;
    // ID -> ID_USU of the campaign's characters.
    std::function<QHash<qint64, QString>()> Donos;

    // The incoming attacks, spells, actions and cures, on the target fixed before.
    std::function<void(const QStringList &cabeca, const Canal::TComando &comando)> Jogo;
    // An action used on the character ("|AÇA|").
    std::function<void(const Canal::TComando &comando)> Acao;
};

namespace CanalJogador {
// Question 70: join the board the master opened; question 263: open the master's link.
inline constexpr int PerguntaQuadro = 70;
inline constexpr int PerguntaLink = 263;
// Whose hit points and conditions the command being handled changes: "Ficha" or "Aliados".
QString &TipoAlvo();
// The active-action list of the target (comma list of ID_AÇA, sorted).
QString &AtivosAlvo();
// The tab button of the character page the player works in ("BtnTFIC", "BtnTFRM",
// "BtnTPET"; empty at start).
QString &AbaAtual();
// The scene the master's last board invitation named.
QString &Cena();

// The page a turn brings to the front from the current tab ("" for none).
QString Frente(bool aliado, bool forma, const QString &aba);
// The congratulation for going from level `de` to `para`, with what the levels reached
// bring to choose (a feat every third level, an ability point every fourth).
QString Parabens(int de, int para, const QString &nome);
// The owner id inside an ally's key ("Inv_3_7_4": prefix, creature id, owner, serial).
std::optional<qint64> DonoDoAliado(const QString &chave);
// The server's side of the defaults: logins.usuario AUTO of the signed-in user, read and
// written on his own row (a refusal throws), and ID -> ID_USU of the campaign's characters.
QString LeAuto();
void GravaAuto(const QString &valor);
QHash<qint64, QString> Donos();
// A link the desktop may open: http or https with a host.
bool LinkSeguro(const QString &link);
}

class TCanalJogador {
public:
    explicit TCanalJogador(TVizinhosCanalJogador vizinhos);

    Canal::TDespachante &Despachante() { return m_despachante; }
    // The neighbours, for the forms that plug in as they land.
    TVizinhosCanalJogador &Vizinhos() { return m_v; }
    QStringList CabecaDe(const QString &texto) const;

    // One tick of TRetorno: false when no character is open (the timer stays stopped);
    // otherwise polls when the shared pace says so. Errors reach the caller.
    bool Tique();
    // One run of TFrmFichas.Retorno: the counts, the skip gates, one fetch and its dispatch.
    Canal::TDespacho Retorno();
    Canal::TDespacho Despachar(const TRecebido &recebido);

    // Whether the sender owns that character of the campaign (the master owns them all).
    bool Possui(const TRemetente &r, qint64 idPer) { return dono(r, idPer); }

    // The other players' messages, each under the sender the server reported.
    TMensagensJogadores &MensagensJogadores() { return m_mensagens; }

    int Recebidos() const { return m_recebidos; }
    int Sondagens() const { return m_sondagens; }
    void SetSondagens(int n) { m_sondagens = n; }

private:
    void registra();
    void rotulo();
    bool recusa(const Canal::TComando &c, const TRemetente &r, const QString &motivo) const;
    void naoTratado(const QString &motivo) const;
    // The target and its active actions; false when ALV names none of ours.
    bool alvo(const Canal::TComando &c);

    bool dono(const TRemetente &r, qint64 idPer);
    QString usuarioDe(qint64 idPer);
    // The owner map, as the shared token check reads it.
    TDonosToken donosToken();
    // ControlaToken on token t of the board (none when t is no token).
    bool podeToken(const TRemetente &r, IQuadroJogador &q, int t);
    int indiceToken(IQuadroJogador &q, const Canal::TComando &c, int campo, int padrao) const;

    void pv(const Canal::TComando &c);
    void link(const Canal::TComando &c);
    void novo();
    void on();
    void iniciativa(const Canal::TComando &c);
    void teste(const Canal::TComando &c, bool secreto);
    void turno(const Canal::TComando &c);
    void turnoProprio(int rodada);
    void turnoAliado(const QString &chave, int rodada);
    void xp(const Canal::TComando &c);
    void enquete(const Canal::TComando &c);
    void controle(const Canal::TComando &c);
    void red();
    void presenca();
    void mensagem(const QString &texto, const TRemetente &r);

    TVizinhosCanalJogador m_v;
    Canal::TDespachante m_despachante;
    TMensagensJogadores m_mensagens;
    QHash<qint64, QString> m_donos;
    bool m_donosLidos = false;
    QString m_direitos;   // the server's counter when the owners were last valid
    int m_recebidos = 0;
    int m_sondagens = 0;
    // The text of the command being handled (vCallDano for the forms it opens).
    QString m_texto;
};
