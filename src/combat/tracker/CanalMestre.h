#pragma once
// The master's side of the live channel: what the players' copies send to the tracker,
// taken apart by Canal::TComando and run by one dispatcher under the head it starts with.
// Every head here is open to any member of the campaign; what a player may act on is
// checked in the handler against the sender the server reported: an answer, a token or
// an item counts only for a character he owns (or holds a live control grant for). The
// master's own copies pass every check.
//
//   TCanalMestre canal(grade, vizinhos);
//   canal.Retorno();                          // one poll (TFrmINI.Retorno)
//   canal.Despachar({texto, remetente});      // one command, as a test hands it in
//
// Windowless: the board, the test form, the game commands and the messages are reached
// through TVizinhosCanalMestre, so tests fake them and the forms plug in when they land.

#include "ControleToken.h"
#include "Despachante.h"
#include "GradeIniciativa.h"
#include "MensagensJogadores.h"
#include "TokensVTT.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The board form's methods the channel drives; the tabletop implements it.
class IQuadroCanal {
public:
    virtual ~IQuadroCanal() = default;
    // The token array, to find a token by the key a command carries.
    virtual TTokensVTT &Tokens() = 0;
    virtual void SetClick(double x, double y) = 0;
    virtual void SetPLAY(const QString &idPer, const QString &nome, const QString &status) = 0;
    virtual void VTTLog() = 0;
    // EdtMov and EdtMov2: the mover's two movement labels.
    virtual void Movimento(const QString &m1, const QString &m2) = 0;
    virtual void SetPos(double x, double y, int t) = 0;
    virtual void SetDES(const QString &ter, const QString &esc, const QString &voo, const QString &tp,
                        const QString &tpini, const QString &grd, int t) = 0;
    virtual void SetTAM(const QString &espaco, const QString &alcance, const QString &tpini, const QString &grd,
                        int t) = 0;
    virtual void SetStatus(const QString &status, const QString &tpini, const QString &grd, int t) = 0;
    virtual void ImagemToken(const QString &url, int t, bool salvar, bool enviar) = 0;
    virtual void Separar(int t1, bool enviar) = 0;
    virtual void Unir(int t1, int t2, const QString &grp, bool enviar) = 0;
    // The commands the board reads itself get their fields, never the text.
    virtual void SetArea(const Canal::TComando &comando) = 0;
    virtual void RotToken(int t, const Canal::TComando &comando) = 0;
    virtual void Som(const Canal::TComando &comando) = 0;
    virtual void SetEventos(const Canal::TComando &comando) = 0;
    // Column 9 of row `linha` of GridEventos ("" when there is no such row).
    virtual QString MensagemEvento(int linha) = 0;
    virtual void Posiciona(const QString &tpini, const QString &grd, int t) = 0;
    virtual void SetPV(const QString &pv, const QString &tpini, const QString &grd, int t) = 0;
    // Token t drawn at p percent of its size (its PROPORCAO), as its controller sized it.
    virtual void Proporcional(int t, int proporcao) = 0;
};

// The test form in verdict mode 2: what the master is asked to judge.
struct TPedidoVeredito {
    QString nome;
    QString descricao;
    QString sucesso, parcial, fracasso;  // a blank verdict shows no button
};

// The dice form's test in progress, written when the master sends a test: the answers
// still awaited, the summary shown at the end and the tested names (comma list).
struct TTesteMestre {
    int aguardados = 0;
    QString resumo;
    QString testados;
};
TTesteMestre &TesteMestre();

struct TVizinhosCanalMestre {
    // The board form while it exists; null otherwise.
    std::function<IQuadroCanal *()> Quadro;
    // The tabletop-open flag.
    std::function<bool()> VTTAberto;
    // TMensagem.OK: the messages of the master's own copies.
    std::function<void(const QString &texto)> Mensagem;
    // The players' messages list changed (a new one came): the form shows it, not modal.
    std::function<void()> MensagensJogadores;
    // The name a user goes by, for the sender of a player's message ("" when unknown).
    std::function<QString(const QString &idUsuario)> NomeUsuario;
    // The turn engine's next turn (TFrmINI.BtnINIClick).
    std::function<void()> BtnINIClick;
    // The row becomes the selected row and TFrmINI.GridClick(false) runs.
    std::function<void(int linha)> Seleciona;
    // The master relay: "E", "PDJ", the campaign, that character's id.
    std::function<void(const QString &idPer, const QString &texto)> EnviaPDJ;
    // ID_ITEM, ITEM, ORIGEM, IDENTIFICAR and ID_PER of one campanha.itens row ("" when none).
    std::function<QString(qint64 idItem)> Item;
    // ID -> ID_USU of the campaign's characters.
    std::function<QHash<qint64, QString>()> Donos;
    // Whether the user holds a live control grant for the character (none until grants land).
    std::function<bool(const QString &idUsuario, qint64 idPer)> Concessao;
    // The test form in verdict mode 2 (vCallDano already holds the request).
    std::function<void(const TPedidoVeredito &pedido)> Veredito;
    // The game commands on the chosen target: attacks, spells, actions, cures.
    std::function<void(const QStringList &cabeca, const Canal::TComando &comando)> Jogo;
    // One fetch for the master ("MST", "0").
    std::function<TRecebido()> Buscar;
};

namespace CanalMestre {
// The non-player characters whose sheets are open in another copy (comma list of ids);
// the tracker's restore empties it.
QString &Relay();
// The heads the dispatcher registers, in the order of the handlers.
QList<QStringList> Cabecas();
// The three rule lines a turning attempt's message gets.
QString LinhasExpulsar();
// A test answer's untrained-skill note (1 to 5; "" for any other number).
QString NotaSemTreino(int numero);
// The ALV text less a state in front of it ("Morrendo - Orc" -> "Orc").
QString SemEstado(const QString &alvo);
// The largest number of hit points, or change of them, a command may carry either way.
inline constexpr qint64 LimitePV = 1000000;
// A whole number of hit points from a command's text, when it is one within LimitePV.
std::optional<qint64> PontosDeVida(const QString &texto);
// Hit points as "atual/máximo" (or "atual") with both within LimitePV.
bool TextoPVValido(const QString &texto);
// A damage answer: a text that is no whole number counts 0; a whole number past LimitePV
// either way is none (the answer is refused).
std::optional<qint64> DanoRespondido(const QString &texto);
}

class TCanalMestre {
public:
    TCanalMestre(TGradeIniciativa &grade, TVizinhosCanalMestre vizinhos);

    Canal::TDespachante &Despachante() { return m_despachante; }
    TVizinhosCanalMestre &Vizinhos() { return m_v; }
    // What the players wrote to the master, unread.
    TMensagensJogadores &MensagensJogadores() { return m_mensagens; }
    // The head a command would run under (the head table's test).
    QStringList CabecaDe(const QString &texto) const;

    // One run of TFrmINI.Retorno: the threshold, the skip gates, one fetch and its
    // dispatch. Empty (Vazio) when skipped or nothing came. Errors reach the caller.
    Canal::TDespacho Retorno();
    // One command and its sender.
    Canal::TDespacho Despachar(const TRecebido &recebido);

    // The row a game command aims at (0 when none): the <POS> row key, then the exact
    // name or label after a state prefix.
    int Alvo(const Canal::TComando &comando) const;
    // Whether the sender owns the character or holds a live control grant for it (the
    // master always does).
    bool Possui(const TRemetente &r, qint64 idPer);

private:
    void registra();
    bool recusa(const Canal::TComando &c, const TRemetente &r, const QString &motivo) const;

    // Sender checks.
    bool dono(const TRemetente &r, qint64 idPer);
    bool donoEstrito(const TRemetente &r, qint64 idPer);
    QString usuarioDe(qint64 idPer);
    // The owner map and the grants, as the shared token check reads them.
    TDonosToken donosToken();
    // ControlaToken on token t of the board (none when t is no token).
    bool podeToken(const TRemetente &r, int t);

    // Handlers.
    void board(const Canal::TComando &c, const TRemetente &r);
    void token(const Canal::TComando &c, const TRemetente &r, int t, const std::function<void(IQuadroCanal &, int)> &acao);
    int indiceToken(IQuadroCanal &q, const Canal::TComando &c, int campo, const QString &tag) const;
    void eventoMensagem(const Canal::TComando &c, const TRemetente &r);
    void mensagem(const QString &texto, const TRemetente &r);
    void identifica(const Canal::TComando &c, const TRemetente &r);
    void resposta(const Canal::TComando &c, const TRemetente &r);
    void respostaTeste(const Canal::TComando &c, int linha);
    void respostaDano(const Canal::TComando &c, const TRemetente &r, int linha);
    void relay(const Canal::TComando &c, const TRemetente &r, bool adiciona);
    void jogo(const Canal::TComando &c, const TRemetente &r);

    TGradeIniciativa &m_grade;
    TVizinhosCanalMestre m_v;
    Canal::TDespachante m_despachante;
    TMensagensJogadores m_mensagens;
    QHash<qint64, QString> m_donos;
    bool m_donosLidos = false;
    QString m_direitos;   // the server's counter when the owners were last valid
};
