#pragma once
// Where a finished roll goes: one record per target to the copy that controls it, the
// answers to the master, the master's requests to the players, his attacks on his own
// combatants into his damage form, the resisted disarm or sunder judged here when this
// copy defends, and the healing that applies on this copy. No widgets: everything the
// delivery reaches goes through ISaidaEnvio, so tests script it.
//
//   Envio::TEntradaEnvio e = ...;            // the session and roll as they stand
//   Envio::EnviaCallBack(e, saida);          // e.aguardando etc. come back changed

#include "RegistroAtaque.h"
#include "Rolagens.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <optional>

struct TRepeticaoMagia;
class IGradeIniciativa;

namespace Envio {

// Who a send reaches: DEST "MST" with id "0", or DEST "PDJ" with a character id.
struct TEndereco {
    QString dest;
    QString id;
    // The head word a record or answer carries: "MST" for the master, else the id.
    QString Cabeca() const { return id == QLatin1String("0") ? QStringLiteral("MST") : id; }
    bool Mestre() const { return id == QLatin1String("0"); }
    bool operator==(const TEndereco &) const = default;
};
TEndereco DoMestre();

// The targets grid: the last row of that name; "MST" or "0" in its id column is the
// master, a whole number above 0 a player's character. None for an unknown name or an
// id that is neither.
std::optional<TEndereco> EnderecoGrade(const QList<Rolagem::TLinhaAlvo> &linhas, const QString &alvo);
// The target list: the last row of that name; kinds "PDJ" and "ALI" go to their
// character id, any other kind to the master.
std::optional<TEndereco> EnderecoLista(const QVector<QStringList> &alvos, const QString &alvo);
// A "<RET>" as a record carries it: "MST" (or empty) is the master, else a character id;
// none for anything else.
std::optional<TEndereco> EnderecoRetorno(const QString &ret);
// The target's row key in the target list ("" when not listed).
QString PosicaoLista(const QVector<QStringList> &alvos, const QString &alvo);

// The initiative answer a sheet sends to the master.
Canal::TComando RespostaIniciativa(const QString &d20, const QString &idPer, const QString &aliado);
// A sheet's test answer, for the requested test and any other ("|d|RSP|").
Canal::TComando RespostaTeste(const QString &cabeca, const QString &d20, const QString &idPer, const QString &alvo,
                              const QString &teste);
// The hit-point reply after a self-heal: "<PER>" for the character, "<ALI>" for an ally.
Canal::TComando RespostaPV(const QString &tag, const QString &quem, const QString &pv);
// "|MSG|texto|" with the text as one escaped word.
Canal::TComando Mensagem(const QString &texto);
// The roll part as the debug log shows it.
QString TextoParte(const Registro::TParte &parte);

// "current/max" raised by `cura`, never above max; none when the text is not two numbers.
std::optional<QString> CuraCampo(const QString &campo, int cura);
// The master's creature heals itself: its tracker row (the selected one when it bears the
// name, else the first that does) gains the healing up to its maximum. False without one.
bool CuraNaGrade(IGradeIniciativa &grade, const QString &nome, int cura);

// The hit points of a weapon by its size class, for a creature whose items are not tracked.
int PVPorCategoria(const QString &categoria);

// What the delivery reaches outside itself.
struct ISaidaEnvio {
    virtual ~ISaidaEnvio() = default;
    // Uteis::SendCallBack("E", dest, campaign, id, text); false when refused.
    virtual bool Enviar(const TEndereco &para, const QString &texto) = 0;
    virtual void Ok(const QString &texto) = 0;
    virtual void Erro(const QString &texto) = 0;
    virtual void Alerta(const QString &texto) = 0;
    virtual void Pergunta(const QString &texto, const QString &b1, const QString &b2, const QString &b3,
                          int numero) = 0;
    virtual void Debug(const QString &texto) = 0;
    virtual void Trace(const QString &texto) = 0;
    // The master's attack on his own combatant: his damage form opens on it.
    virtual void AbreDano(const Registro::TRegistro &registro) = 0;
    // The form prepares the next roll (TFrmRolagens.Acao): the resisted roll after the
    // attack of opportunity, or the counter-disarm.
    virtual void PreparaAcao() = 0;
    // The master's initiative requests to the marked players, sent by the request piece.
    virtual void PedidosIniciativa() = 0;
    virtual void RepeteMagia(int indice) = 0;
    // [Pergunta] Resposta of the local settings.
    virtual void GravaResposta(const QString &valor) = 0;
    // Column PV of the character's row; false (with the reason told) when refused.
    virtual bool GravaPVPersonagem(qint64 idPer, int pv) = 0;
    // Column PV of a campanha.itens row; none when it could not be read.
    virtual std::optional<int> PVItem(qint64 idItem) = 0;
    virtual bool GravaPVItem(qint64 idItem, int pv) = 0;
    // The item id of attack list row n of the character (empty when none).
    virtual QString ItemDoAtaque(int linha) = 0;
    // Hit-point fields shown under the update guard: "Ficha", "Forma" or "Aliados".
    virtual void MostraPV(const QString &campo, const QString &texto) = 0;
    // The ally's sheet section gets its PV key set when it has one.
    virtual void GravaPVAliado(const QString &texto) = 0;
    // The master's creature healing itself on the tracker.
    virtual bool CuraCriatura(const QString &nome, int cura) = 0;
};

// The roll and the session as the delivery reads them; the fields marked in/out come back
// changed.
struct TEntradaEnvio {
    QString alvos;               // ALVOS
    QString d20;                 // D20
    // The roll part for one target (a weapon record differs per target by MAG_12).
    std::function<Registro::TParte(const QString &alvo)> parte;
    Registro::TAnexos anexos;

    QString idCmp, idPer;
    bool mestre = false;
    bool pdj = false;
    bool debug = false;
    bool perguntaPontos = false; // in/out: the point question comes first
    QString perNome;
    QString orgPDJ;
    QString tpIni;               // in/out
    QString callingFormName;

    QString tipo;                // the roll kind's text ("" without one)
    QString aguardando;          // in/out: vAguardando
    QString rAuto;               // in/out
    QString ataqueEspecial;      // in/out: vATQ_AE
    QString callDano;            // the record received last
    int categoria = 0;           // in/out: rAcao
    int uRola = 0;               // in/out: the last-roll key

    QString talentos;            // PerAllTal
    QString talentosAliado;
    QString nomeAliado;          // the ally's "NM"
    QString atacanteMestre;      // the tracker row's name or key; "" for none
    QString qrArma;
    QString qrMagia;
    Registro::TMagia magia;

    QList<Rolagem::TLinhaAlvo> grade;     // GridPlays, or the spells form's grid
    QVector<QStringList> lista;  // vAlvos

    // The master's test request, without its head word.
    Canal::TComando pedidoTeste;

    bool quebraItens = false;    // CmpQuebra
    bool npc = false;

    // Hit points: the character, its shape's field and the ally's field ("current/max").
    int pvAtual = 0, pvMaximo = 0;
    QString pvDetalhe;           // the trace's PV_TMP .. PV_DN part
    QString pvForma, pvAliado;

    // Spell repetition.
    QString metaAtivos;          // in/out
    QString metaPreparada;       // in/out
    int rodadasRepete = 0;
    int rodada = 0;
    QString bonusRM;
    QString memoTag;
    QString beneficios, fracasso;
    bool repetindo = false;      // in/out: the spell repeat flag
};

// The deferred delivery behind question 249: the kept roll, its flag cleared, handed to
// the point piece, which delivers it when answered.
using TAdiamento = std::function<void(const TEntradaEnvio &guardada)>;

// The whole delivery. `adiar` receives the roll when the point question comes first.
void EnviaCallBack(TEntradaEnvio &e, ISaidaEnvio &saida, QList<TRepeticaoMagia> &repeticoes,
                   const TAdiamento &adiar = {});

// Question 220: what was asked, so that "Não" takes back one or two entries.
struct TPerguntaRepete {
    bool duas = false;
};
TPerguntaRepete &PerguntaRepete();
inline constexpr int PerguntaRepeteNumero = 220;
// "Não": the last entry goes, and one more when the metamagic doubled it.
void NaoRepetir(QList<TRepeticaoMagia> &repeticoes);

}
