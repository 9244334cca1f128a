#pragma once
// The roll button's checks and the attack roll, without widgets: the entry alerts, the
// title and key of a roll, the repeat question, the targets, the ammunition, the attack
// line, the critical confirmation, the damage dice, the warband stops and the attack record
// with its addressees. The form gathers the inputs and applies what comes back.

#include "EstadoRolagem.h"
#include "RegraD20.h"
#include "RegistroAtaque.h"
#include "Rolagens.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace Rolagem {

// ---- Entry and preparation ----------------------------------------------------------

struct TEntradaRolagem {
    bool tipoVisivel = false;
    bool temTipo = false;
    QString rotuloTipo; // LbTipo, e.g. "Perícia:"
    bool baseVisivel = false;
    bool temBase = false;
    bool alvosVisivel = false;
    bool temAlvoMarcado = false;
};
struct TAlertaEntrada {
    enum Foco { Nenhum, Tipo, Base };
    QString texto; // "" when the roll may go on
    Foco foco = Nenhum;
};
// The first entry check that fails, in the order kind, base, targets.
TAlertaEntrada ChecaEntrada(const TEntradaRolagem &e);

// The offer of an action or faith point at the end of the roll.
bool OfertaPontos(int categoria, bool marcado, const QString &pdaPfe, bool painelVisivel, int pontosFe,
                  bool talento504, int pontosAcao);
// rAcao * 1,000,000 + kind * 10,000 + base * 100 + the acting row.
int ChaveRolagem(int categoria, int indiceTipo, int indiceBase, int linhaAtuante);
// The roll's title from the kind text, the special attack and the free description.
QString TituloRolagem(const QString &tipo, const QString &ataqueEspecial, const QString &descricao);
// A shield attack switches action 208 on for a character without it and without feats 150/156.
bool LigaEscudo(const QString &titulo, bool jogador, const QString &ativos, const QString &talentos);
// The repeat question 218 is asked instead of rolling: the same attack or special attack
// (categories 0 and 1) again with none left.
bool PerguntaRepetir(bool bandoRepetindo, int tagBotao, int chave, int uRola, int ataquesRestantes);
inline const int PerguntaRepetirNumero = 218;
// The kind makes an attack roll.
bool RamoAtaque(const QString &tipo);

struct TAlvosMarcados {
    QString lista;       // names joined by ","
    QString tendencias;  // alignment cells concatenated
    QStringList nomes;
    QStringList tendenciasPorAlvo;
};
TAlvosMarcados AlvosMarcados(const QList<TLinhaAlvo> &linhas);

// ---- The attack roll ----------------------------------------------------------------

// The modifier field: nullopt without a digit, else its whole number with its sign (0 when
// it is not one).
std::optional<int> Modificador(const QString &texto);
// The armour class to beat from "15 T:11 S:13": tipoAtaque 0 touch, 1 flat-footed, 2 normal.
int CADoAlvo(const QString &ca, int tipoAtaque);
// The first number of a damage reduction "5/mágica" stops damage up to it; "" stops nothing.
bool RDBarra(const QString &rd, int dano);

// A damage row of the form: faces and the texts of its count and modifier fields.
struct TLinhaDano {
    int faces = 0;
    QString qtd;
    QString mod;
};
// The rows d12, d10, d8, d6, d4, d3, d2 with empty fields.
QList<TLinhaDano> LinhasDanoVazias();

struct TDano {
    QString texto;     // "2d6 +3(4,2) Total: 9"
    int total = 0;
    QString descricao; // "2d6+3(4,2)"
};
// Normal damage: a total below 1 counts 1. A typed value (infDn >= 1) makes every die 0.
TDano DanoNormal(const QList<TLinhaDano> &linhas, int infDn);

struct TArmaCritico {
    int margem = 20;
    int decisivo = 2;
    int qtdd = 0;       // the weapon's dice
    int dano = 0;       // the weapon's flat damage
    QString dado;       // "d8"
    int multiDn = 1;
    QString extraCritico; // extra damage that only counts on a critical
    int dados635 = 0;     // extra d6 dice from feat 635
};
// The weapon row's multiplier.
int MultiplicadorArma(int decisivo, int multiDn);
// The dice added on the d6 row by feat 635 per matching use.
int DadosTalento635(int multiDn);
TDano DanoCritico(const QList<TLinhaDano> &linhas, const TArmaCritico &arma, int infDn);

// ---- The record ---------------------------------------------------------------------

// The attack record's values; the codec writes them.
struct TRegistroAtaque {
    int ac = 0;
    bool critico = false;
    int cr = 0;
    // MAG_12: each target whose alignment holds "M" gets 200 more on its confirmation.
    bool mag12 = false;
    int dn = 0;
    int dc = 0;
    QString nome;
    QString tipoDano;
    QString quebra;     // breakage text "<QB>..</QB>" as the set-up wrote it
    QString ataqueEspecial; // "Desarme" / "Separar" change the tag of the attack total
    bool bando = false;
    int unidades = 0;   // <BAN>
    QString ddn, ddc, nid, dele;
};
int ConfirmacaoDoAlvo(const TRegistroAtaque &r, const QString &tendenciaAlvo);
// The roll part one target's record carries.
Registro::TParte ParteDoAlvo(const TRegistroAtaque &r, const QString &tendenciaAlvo);
// The marked targets with Múltiplos; else the last target picked; else "".
QString Destinatarios(bool multiplos, const QString &lista, const QString &ultimoAlvo);

// ---- The whole attack ---------------------------------------------------------------

// The ammunition service: one piece taken on the server, the pieces left answered, -1
// when there was none.
struct IMunicao {
    virtual ~IMunicao() = default;
    virtual int Consumir(qint64 idPer, qint64 idItem) = 0;
    virtual QString NomeMunicao(qint64 idItem) = 0;
};

struct TEntradaAtaque {
    QString tipo;            // K
    QString titulo;          // after TituloRolagem
    int categoria = 0;
    QString base;            // "" without a base
    TAlvosMarcados alvos;
    QString modificador;     // EdtSD20
    Escolha escolha = Escolha::Normal;
    ModoNatural modo = ModoNatural::Nenhum;
    int infAc = 0, infCri = 0, infDn = 0;
    int tipoAtaque = 2;      // 0 touch, 1 flat-footed, 2 normal
    QString orgPDJ;
    QString callingFormName;
    QString idPer;
    QString qrArma;          // the weapon's record (ID_MUN)
    QList<TLinhaDano> linhas;
    TArmaCritico arma;
    QString tipoDano, quebra, nid, dele;
    QString ataqueEspecial;
    int bonusConfirmacao = 0; // b from the "<CSD>" benefits
    bool mag12 = false;
    bool morteAutomatica = false;
    // Warbands.
    bool bandoAtuante = false, bandoAlvo = false;
    int unidades = 0;
    int ataquesRestantes = 0;
    QString coluna38;        // the acting row's column 38
    QString caAlvo, rdAlvo;  // fields CA and RD of the picked target
    bool multiplos = false;
    QString ultimoAlvo;
};

struct TSaidaAtaque {
    QStringList alertas;     // alerts shown on the way, in order
    bool focoModificador = false;
    bool terminou = false;   // stopped before the record; the end-of-roll routine follows
    bool enviar = false;     // the record goes to the addressees
    QString titulo;
    QStringList memo;
    QString notasBando;
    TRegistroAtaque registro;
    QString destinatarios;
    // Where the sheet store remembers the kind as the last attack: section and key.
    QList<QPair<QString, QString>> ultimos;
};
TSaidaAtaque RolaAtaque(const TEntradaAtaque &e, IMunicao *municao);

}
