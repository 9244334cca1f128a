#pragma once
// A cast's effect worked out for its caster, and the way it goes out: the benefit and
// failure texts with the amount, augmentation and formulas filled in, the rounds, and
// whether the weapon panel, the dice form, the caster or the marked targets get it.
//
//   Magias::TEfeitoPreparado e = Magias::PreparaEfeito(magia, entrada);
//   switch (Magias::CaminhoEfeito(magia, e, rolaRM)) { ... }

#include "AlvosMagia.h"
#include "TabelasMagia.h"

#include <QList>
#include <QString>
#include <QPair>
#include <functional>
#include <optional>

namespace Magias {

// FIXO plus NUM for every NIV levels (at least one step), cut to a whole number and held
// to MAX when MAX is above 0; the levels are divided exactly, as the spell page's formula
// does, so a FIXO of 0,5 counts "one more per two levels past the first" (1, 1, 2, 2 ...).
// NIV of 0 or less adds NIV itself.
int QuantiaMagia(double fixo, int num, int niv, int max, int nivelConjurador);
// A FIXO text with a decimal comma or point; 0 when it is no number.
double FixoMagia(const QString &texto);

// What the caster brings to the effect.
struct TEntradaEfeito {
    int nivelConjurador = 0;
    int circulo = 0;
    QList<qint64> talentos;      // the character's feats
    QList<qint64> metaAtiva;     // the active metamagic
    QList<qint64> metaMagia;     // the spell's own metamagic
    int pontosEscolhidos = 0;    // CmbPP text
    int custoBasePP = 0;         // CmbPP tag
    // The rules formula substitution of the caster's class (NV, BBA, BFOR ...); unset
    // leaves the texts as they are.
    std::function<QString(const QString &)> formula;
};

struct TEfeitoPreparado {
    QString beneficios, fracasso, elemento;
    QString descricao;   // RESUMO + " " + DANO_DESC with the amount in
    int quantia = 0;
    int rodadas = 0;     // 999 lasting, 0 instantaneous
};

// The rounds a spell lasts: the amount rule on the duration columns, then its words.
int RodadasMagia(const TMagia &m, int nivelConjurador, bool estendida);

TEfeitoPreparado PreparaEfeito(const TMagia &m, const TEntradaEfeito &e);

enum class TCaminhoEfeito {
    Arma,    // the weapon panel; the cast is not counted
    Nenhum,  // nothing goes out; the cast is counted
    Dados,   // the dice form rolls and sends
    Direto,  // the caster or the marked targets at once
};
// First match wins: weapon; a buff that only adds damage dice without a resistance roll;
// a resistance roll; healing or damage; dice in the texts; otherwise direct.
TCaminhoEfeito CaminhoEfeito(const TMagia &m, const TEfeitoPreparado &e, bool rolaRM);

// Direct delivery: on the caster ("<ALV>0", the texts ready for the actions service), to
// each marked row ("<ALV>1"), or nothing.
struct TEnvioMagia {
    QString dono;        // "MST", "0" (the master's creature) or a character id
    QString alvo;
    QString posicao;
    QString beneficios;
    QString fracasso;
};
struct TEntregaDireta {
    enum class Tipo { Nada, Conjurador, Alvos } tipo = Tipo::Nada;
    QString beneficios, fracasso; // for the caster
    QList<TEnvioMagia> envios;    // one per marked row that has someone to receive it
};
TEntregaDireta EntregaDireta(const TEfeitoPreparado &e, const QList<TLinhaAlvoMagia> &linhas);

// The dice of a description for the dice form: for each size (3, 4, 6, 8, 10, 12) how
// many and the bonus to add; "cura 2d8-1" gives d8 2 and -1.
struct TDadoDescricao {
    int lados = 0;
    int quantidade = 0;
    int modificador = 0;
    bool operator==(const TDadoDescricao &) const = default;
};
QList<TDadoDescricao> DadosDescricao(const QString &descricao);

// What the dice form gets for a spell roll.
struct TEntradaRolagemMagia {
    bool rolaRM = false;
    int cd = 0;
    int nivelConjurador = 0;
    QList<qint64> talentos;
    int baseAtaque = 0;
    int modForca = 0, modDestreza = 0;
    QString magTipo;                         // the class's MAG_TIPO
    int falhaArcanaTotal = 0;                // the caster's summed "<CFA>"
    QList<QPair<qint64, int>> classes;       // class id, class level
    int categoriaArmadura = 0;               // 1 light, 2 medium, 3 heavy, 0 other or none
    int falhaArmadura = 0;                   // the worn armour's FALHA_ARC
};
struct TRolagemMagia {
    bool salvamento = false;
    QString teste, efeito; // "FORT"/"REF"/"VON"; "Anula", "Desacredita", "Parcial", "Reduz"
    int cd = 0;
    QString resultado;     // the result memo's text
    int tipoDano = 0;      // 0 normal, 1 Strength ... 6 Charisma, 7 hit dice
    QList<TDadoDescricao> dados;
    std::optional<int> toque;      // the d20's bonus of a touch attack
    std::optional<int> vencerRM;   // the caster level check against spell resistance
    std::optional<int> falhaArcana;
};
TRolagemMagia PreparaRolagem(const TMagia &m, const TEfeitoPreparado &e, const TEntradaRolagemMagia &c);

// A missing material component bought on the items form: how many (a component sold in
// single pieces is bought in the number one cast spends; a container of several units
// once), the charges field with its label, and the entry's note.
struct TCompraComponente {
    int quantidade = 1;
    QString cargas;        // the digits of CARGAS
    bool campoCargas = false;
    QString rotuloCargas;  // "g,ml,un" or "Cargas"
    QString nota;          // "Comp. " + the spell's name, 30 characters at most
};
TCompraComponente CompraComponente(const QString &gasta, const QString &cargas, const QString &consumo,
                                   const QString &nomeMagia);

}

