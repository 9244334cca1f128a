#pragma once
// The test form's decisions: the bonus a titled test or a grapple-family test uses, the
// Escape Artist offer, the reroll offers, the set-up of the panels, the roll itself (two
// dice, points, the natural reading, the reroll), the answers to the master and the turn-log
// lines. Plain functions: the form gathers what they read and shows what they give.

#include "EstadoRolagem.h"
#include "RegraD20.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

namespace Recepcao {

// Ability order of every array below.
namespace Atributo {
inline constexpr int For = 0, Des = 1, Con = 2, Int = 3, Sab = 4, Car = 5;
}

// One skill as the sheet or the ally keeps it: ranks, two bonus totals, key ability
// ("FOR", "Destreza" ... the first three letters count) and the untrained code SEM_GRAD.
struct TPericiaTeste {
    QString id;
    QString nome;
    int graduacoes = 0;
    int bonus1 = 0, bonus2 = 0;
    QString chave;
    int semGrad = 0;
};

// Whose statistics a test reads: the character, the shape it wears, an ally or a creature.
struct TEstatisticasTeste {
    std::array<int, 6> atributos{10, 10, 10, 10, 10, 10};  // scores; modifiers by AbilityModifier
    double baseFort = 0, baseRef = 0, baseVon = 0, bba = 0;  // truncated on use
    int fort = 0, ref = 0, von = 0;                          // save totals (ally, creature)
    QList<TPericiaTeste> pericias;
    // The typed-benefit sum of this owner for a tag and an id ("<REF>", "1"); 0 when unset.
    std::function<int(const QString &tag, const QString &id)> beneficios;

    int Mod(int atributo) const;
    int Beneficio(const QString &tag, const QString &id) const;
};

// Everything the set-up reads besides the request itself.
struct TContextoTeste {
    QString orgRET, orgPDJ, callingFormName, aguardando, callDano;
    QString perNome;
    QString talentos, itens, ativos, dominios;  // comma lists (PerAllTal, PerAllItm, vAllAtivos)
    int PDA = 0, PFE = 0;
    QString pdaPfe = QStringLiteral("Bom");     // campaign [Config] PDA_PFE
    bool bando = false;                         // a warband is being tested
    TEstatisticasTeste ficha;
    TEstatisticasTeste forma;
    TEstatisticasTeste criatura;  // the ally or the tracker's creature
    int tamanhoAgarrar = 0, tamanhoAtropelar = 0;
    // A creature's skill on the master's copy: the tracker row's column 14 and the id lookup.
    QString coluna14;
    std::function<QString(const QString &nomePericia)> idPericia;
};

// The bonus of a titled test; nullopt leaves the opener's bonus. semGrad is the untrained
// code a rankless skill gives (0 with feat 197).
struct TBonusTeste {
    std::optional<int> bonus;
    int semGrad = 0;
};
TBonusTeste BonusDoTitulo(const QString &titulo, const TContextoTeste &c);

// The grapple family by vAguardando ("Agarrar", "Imobilizar", "Atropelar", "Encontrão");
// nullopt for anything else or when no statistics apply.
std::optional<int> BonusAgarrar(const TContextoTeste &c);
// The Escape Artist total (skill 4) when it is strictly greater than the grapple bonus.
std::optional<int> ArteDaFuga(const TContextoTeste &c, int bonusAgarrar);
QString PerguntaArteDaFuga(const QString &perNome, int total, const QString &aguardando, int bonus);

// A source of one reroll, with its caption and its log text (the die and the tail follow).
struct TFonteRepeticao {
    QString legenda;
    QString log;
};
std::optional<TFonteRepeticao> FonteRepeticao(const TContextoTeste &c);

struct TOfertaRepeticao {
    bool mostra = false;
    bool pontos = false;   // ChkPDA_PFE
    bool repete = false;   // ChkRepete
    QString legenda;       // empty: leave the caption as it was
    int altura = 0;        // 36 with both boxes, else 18
};
TOfertaRepeticao OfertaRepeticao(const TContextoTeste &c, int cd);

// The whole set-up of one showing (FormShow and TShowTimer).
struct TMontagemTeste {
    bool modo2 = false;
    std::array<QString, 3> opcoes;  // captions; empty hides the answer
    bool d100 = false;              // the manual label asks for a D100
    bool mostraBonus = true;
    bool mostraManual = true;       // hidden for a secret test
    int conta = 5;                  // closing countdown
    int bonus = 0;
    int semGrad = 0;
    std::optional<int> arteDaFuga;  // ask question 9 with this total
    int bonusAgarrar = 0;
    QString alerta;                 // identification notes
    bool aceita = false;
    QString legendaAceita, magia;
    TOfertaRepeticao repeticao;
};
TMontagemTeste MontaTeste(const TPedidoTeste &p, const TContextoTeste &c);

bool Secreto(const QString &callDano);
bool Estabilizar(const QString &titulo);
bool DefesaDano(const QString &callingFormName, const QString &titulo);

// The typed die: empty rolls (nullopt, no error); otherwise a whole number from 1 to
// faces, anything else sets `erro`.
std::optional<int> LerManual(const QString &texto, int faces, QString *erro);

struct TEntradaRolagem {
    QString titulo;
    int cd = 0;
    QString bonusTexto;  // EdtBon as typed; unreadable counts 0
    Rolagem::Escolha escolha = Rolagem::Escolha::Normal;
    QString manual;      // EdtManual
    QString regraNatural = QStringLiteral("Misto");  // Campanha().vSecessoFalahas
    QString pdaPfe = QStringLiteral("Bom");
    bool usaPontos = false, usaRepete = false;
    bool defesa = false;  // the damage form's defensive roll
    int PDA = 0, PFE = 0;
    std::optional<TFonteRepeticao> fonte;
    QString perNome;
};

struct TRolagemTeste {
    QString erro;          // the typed die was refused: nothing rolled
    int dado = 0, d6 = 0, total = -99;
    bool manual = false;
    QString natural;
    QString linha;         // LbResult
    bool sucesso = false;
    QString ponto;         // "PDA" or "PFE" when a point was spent
    int pontosRestantes = 0;
    QString logPonto;      // turn-log text of the point (under the character's name)
    QString mensagemFinal;
    bool repetiu = false;
    QString cauda;         // ") com Sucesso" / ") mas Fracassou"
    QString logRepeticao;  // empty when no source names the reroll
};
TRolagemTeste RolaTeste(const TEntradaRolagem &e);

// "|MST|RSP|..." and "|MST|INI|RSP|..."; aliado is vTPINI for an ally, else empty.
QString RespostaTeste(int total, const QString &idPer, const QString &titulo, const QString &aliado, int semGrad);
QString RespostaIniciativa(int total, const QString &idPer, const QString &aliado);
QString AvisoManual(const QString &nome, const QString &rotulo);

// A turn-log line: name (empty for the master's eyes only) and text.
struct TLinhaLog {
    QString personagem;
    QString texto;
};
struct TRelatorio {
    bool jogador = false;  // vPDJ
    bool secreto = false;
    bool manual = false;
    bool doDano = false;   // CallingFormName holds FrmDano
    QString titulo, perNome, linha, linhaOculta, bonusTexto, cauda;
    int total = -99;
    Rolagem::Escolha escolha = Rolagem::Escolha::Normal;
};
std::optional<TLinhaLog> Relatorio(const TRelatorio &r);
TLinhaLog LinhaFechou(const QString &perNome, const QString &titulo, bool secreto);

inline const QString kTampado = QStringLiteral("Tampado pelo Escudo do Mestre");

}
