#pragma once
// The roll-kind set-up without widgets: choosing a kind in CmbRola prepares the whole roll
// (dice rows, labels, panels, weapon record, base choices, save options) before anything
// is rolled. The form copies its controls into TCamposTipo, runs MontaTipo and copies
// them back. What the set-up reads of the character, the creature and the server comes
// through IFontesTipo; the steps other dice issues own come through IPassosTipo.
//
//   Rolagem::TCamposTipo c = ...;            // the form's fields
//   Rolagem::MontaTipo(u"AE_Agarrar", c, fontes, passos, perguntas);

#include "Rolagens.h"
#include "VizinhosRolagem.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <initializer_list>

namespace Rolagem {

// Dice rows of the form, in the order of its tiles.
namespace Dado {
inline constexpr int D100 = 0, D20 = 1, D12 = 2, D10 = 3, D8 = 4, D6 = 5, D4 = 6, D3 = 7, D2 = 8, D22 = 9;
}
// Abilities in the order of the six scores.
namespace Hab {
inline constexpr int FOR = 0, DES = 1, CON = 2, INT = 3, SAB = 4, CAR = 5;
}
// "FOR" .. "CAR" to its position; -1 for any other text.
int IndiceHabilidade(const QString &abrev);
// A special attack's save ("FORT", "REF", "VON") to the form's choice of save; -1 for any
// other text.
int IndiceResistencia(const QString &teste);

// ---- Who rolls ------------------------------------------------------------------------

enum class Origem { Nenhuma, Ficha, Forma, Aliado, Rastreador };
struct TOrigens {
    bool ficha = false;      // OrgPDJ "Ficha"
    bool forma = false;      // OrgPDJ "Forma"
    bool aliado = false;     // OrgPDJ "Aliados"
    bool rastreador = false; // CallingFormName holds "FrmINI"
    bool tem(Origem o) const;
    // The first origin of `ordem` that applies; Nenhuma when none does. Each rule tests
    // the origins in its own order.
    Origem Primeira(std::initializer_list<Origem> ordem) const;
};
TOrigens Origens(const QString &orgPDJ, const QString &callingFormName);
// The OrgPDJ an opening of the dice form names, from the form that opened it: "Forma" for
// the shapes, "Aliados" for the allies, "" for the master's tracker (its acting combatant,
// never the sheet loaded last) and "Ficha" for everything else.
QString OrigemDoChamador(const QString &callingFormName, bool mestre);

// ---- Values read ----------------------------------------------------------------------

struct TValoresPersonagem {
    double bba = 0;     // used truncated
    int nivel = 1;
    std::array<int, 6> atributos{10, 10, 10, 10, 10, 10};
    int tamanho = 4;    // size index, 0-based (4 medium)
    QString talentos;   // PerAllTal
    QString itens;      // PerAllItm
    bool pdm = false;   // a non-player character
    QString nome;       // PerNome
    QString raca;       // race record (the alternate one when its id is positive)
    int mod(int hab) const;
};

struct TValoresCriatura {
    int bba = 0;
    int dadosVida = 1;
    std::array<int, 6> atributos{10, 10, 10, 10, 10, 10};
    QString tamanho;    // size name or step number
    QString registro;   // QrMonstro (RACIAL, BIPEDE)
    int mod(int hab) const;
};

// What the tests read besides the character and creature values.
struct TPericiaFicha {
    QString nome;
    QString graduacoes;         // ranks as text ("0" untrained)
    int bonus1 = 0, bonus2 = 0; // benefits and synergy totals
    QString atributo;           // key ability, first three letters name it ("For", "Des" ...)
    int semTreino = 0;          // untrained-use code 1 to 5, 0 for none
};
struct TPericiaCriatura {
    QString nome;
    QString atributo;
    int v1 = 0, v2 = 0, v3 = 0; // the three values that add up
};
struct TValoresTeste {
    double fort = 0, ref = 0, von = 0; // base saves, used truncated
    int conjurador1 = 0, conjurador2 = 0;
    int bonusHabilidade = 0;           // the bonus to ability tests
    QString iniciativa;                // INI of the character's combat summary
    QList<TPericiaFicha> pericias;
    QString resumoCriatura;            // the ally's or shape's summary (INI, FRT, REF, VON)
    QList<TPericiaCriatura> periciasCriatura;
};

// Fields of one special-ability entry and of one ally or shape attack.
namespace ColEspecial {
inline constexpr int Id = 0, Tipo = 1, Nome = 2, Complemento = 3, Beneficio = 4, Resistencia = 5, CD = 6,
                     Efeito = 7, QtdDados = 8, Dado = 9, MultForca = 10;
}
namespace ColAtaqueCriatura {
inline constexpr int IdItem = 0, Nome = 1, QtdDados = 2, Dado = 3, Decisivo = 4, Margem = 5, Tipo = 6, Bonus = 7,
                     BonusDano = 8, Extra = 9;
}
// Columns of the character's attack list read here.
namespace ColAtaqueFicha {
inline constexpr int IdItem = 0, Nome = 1, Maos = 2, IdLinha = 7, Total = 8, TipoDano = 14, Extras = 16;
}

struct IFontesTipo {
    virtual ~IFontesTipo() = default;
    virtual TValoresPersonagem Personagem() = 0;
    virtual TValoresCriatura Criatura() = 0;
    // A key of the character sheet store ([Ataques] Toque, [Espaco] Escudo ...).
    virtual QString LerFicha(const QString &secao, const QString &chave) = 0;
    // The special-ability list of whoever rolls (eleven fields per entry).
    virtual QList<QStringList> Especiais() = 0;
    // The ally's or shape's attack array (ten fields per entry).
    virtual QList<QStringList> AtaquesCriatura() = 0;
    // Row `linha` of the character's attack list (twenty columns; empty when none).
    virtual QStringList LinhaAtaque(int linha) = 0;
    // The tracker creature's attack lines (column 13 of its row).
    virtual QString AtaquesRastreador() = 0;
    // The supplied weapon record ("" for none).
    virtual QString ArmaFornecida() = 0;
    // The campaign's breakage rule.
    virtual bool RegraQuebra() = 0;
    virtual int SomaBeneficios(const QString &tipo, const QString &id, const QString &dono, const QString &modo) = 0;
    // One row of the size table by name or step.
    virtual QString Tamanho(const QString &tamanho) = 0;
    // The dados.item record of an item id, with DESCRICAO or without.
    virtual QString Item(const QString &id, bool descricao) = 0;
    // One column of a dados.item row ("#" when not found).
    virtual QString ItemCampo(const QString &id, const QString &coluna) = 0;
    // The character's campanha.itens row of the shield by name (ID_ITEM, CUSTOM); "" when none.
    virtual QString Escudo(const QString &idPer, const QString &nome) = 0;
    // QUEBRAR of one campanha.itens row.
    virtual QString Quebrar(const QString &idLinha) = 0;

    // Tests and the other rolls; a source that knows none of these answers empty.
    virtual TValoresTeste Teste() { return {}; }
    // Cell `coluna` of the tracker's acting row ("" without one).
    virtual QString CelulaRastreador(int coluna)
    {
        (void)coluna;
        return {};
    }
    // The active-effect keys of the tracker's acting combatant (comma list).
    virtual QString AtivosRastreador() { return {}; }
    // The dados.pericias id whose BUSCA is this unaccented lower-case name; 0 for none.
    virtual int IdPericia(const QString &busca)
    {
        (void)busca;
        return 0;
    }
    // The campaign's target list holds rows.
    virtual bool TemAlvos() { return true; }
    // The campaign's player characters: ID, TP and NOME per row.
    virtual QList<QStringList> PersonagensCampanha() { return {}; }
};

// How the set-up leaves the target grid's marks.
enum class MarcaTeste {
    Mantem,    // as the grid stands
    Todos,     // every row marked
    Jogadores, // the player-character rows marked, the others cleared
};
// Column 0 of each row after a marking.
void MarcaLinhas(QList<TLinhaAlvo> &linhas, MarcaTeste marca);

// ---- The form's fields ------------------------------------------------------------------

struct TCamposTipo {
    // Count and bonus of each dice row (Dado::D100 .. Dado::D22).
    std::array<QString, 10> qd, sd;
    QString EdtAc, EdtDn, EdtCD, EdtDesc;
    int CmbTST = -1;            // 0 FORT, 1 REF, 2 VON
    QString CmbEFT;             // "" for no selection
    bool RbSim = false;         // the target tests (RbNao otherwise)
    int tipoAtaque = 2;         // 0 touch (RbTQ), 1 surprise (RbSP), 2 normal (RbNR)
    bool rolagemNormal = true;  // RbSortNor (one d20)
    QStringList CmbBase;
    int base = -1;
    QString LbAcerto, LbDano, LbD20, LbD22, LbTopo;
    // Panels to show, when the set-up chose them (Bz, Vtg, TpATQ, Sel, Otr, Sec, Alv, DD).
    bool temVer = false;
    TArgumentosVer ver{};
    bool baseVisivel = false;   // LayBase as it stands
    bool linhaResistida = false; // LayDD10 shown, LayDD9 hidden
    int categoria = 0;          // rAcao
    bool armasProprias = false; // ChkArmas: a shape also uses the character's weapons
    // Disarm and sunder: the list is rebuilt for the attack category.
    bool reconstroiLista = false;
    bool aguarde = true;        // PAguarde
    // Tests, luck and the other rolls.
    bool todosAlvos = false;     // RbAlvAll chosen
    MarcaTeste marca = MarcaTeste::Mantem;
    bool alvosOcultos = false;   // LayAlvos hidden
    bool semLinhasDados = false; // LayDados1 .. LayDados3 hidden
    bool semFisico = false;      // LayFisico hidden, the result area 100 high
    bool botaoCD = false;        // BtnCD shown
    // The target grid replaced by these rows ("»", NOME, TP, ID) when set.
    bool trocaAlvos = false;
    QList<QStringList> alvos;
    void Ver(const TArgumentosVer &a)
    {
        temVer = true;
        ver = a;
        baseVisivel = a.bz;
    }
};

// ---- Steps of other issues ------------------------------------------------------------

enum class Passo {
    Clima,
    EntregaMagias,     // "AE_" kinds naming spells or spell-like abilities
    Expulsar,          // the turning-undead entry
};
struct IPassosTipo {
    virtual ~IPassosTipo() = default;
    // A step of the spells, turning and weather; true when it ends the set-up.
    virtual bool Executa(Passo passo, const QString &tipo, TCamposTipo &c)
    {
        (void)passo;
        (void)tipo;
        (void)c;
        return false;
    }
    // Adds an extra damage text to the dice rows and the damage lists.
    virtual void DnAdd(const QString &dna, TCamposTipo &c)
    {
        (void)dna;
        (void)c;
    }
    // The weapon base set-up, run at the end while the base group shows.
    virtual void CmbBaseChg(TCamposTipo &c) { (void)c; }
};

// ---- Plain rules ------------------------------------------------------------------------

// The number of a weapon kind: the digits among its first three characters ("" for none).
QString NumeroTipo(const QString &tipo);
// The special-ability index of an "AE_" kind: the digits among the three characters after
// "AE_"; -1 when there are none.
int IndiceEspecial(const QString &tipo);
// "Base de Ataque 1" and one more while the base attack bonus is above 5, 10 and 15.
QStringList BasesAtaque(int bba);
QStringList BasesNaturais();
// +4 against overrun and bull rush for a dwarf or a creature that is not a biped.
int BonusEstabilidade(const QString &registroRaca);
// Save DC on an ability: trunc(hit dice / 2) + 10 + modifier.
int CDHabilidade(int dadosVida, int modificador);
// Damage bonus of a special ability: the truncated product of the Strength multiplier
// (decimal comma; 1 when unreadable) and the modifier, signed; "0" when it holds no digit.
QString DanoForca(const QString &multiplicador, int modForca);
// Hardness and hit points of an ally's, shape's or creature's weapon.
struct TDurezaPV {
    int dureza = 0;
    int pv = 0;
};
TDurezaPV DurezaPV(const QString &similar, const QString &categoria, int magico);
// "<QB>" + QUEBRA + "|" + hardness + "|" + hit points + "|" + type letter + "</QB>".
QString QuebraCriatura(const QString &registroItem, int magico);
// "<QB>" + QUEBRAR + "|" + item row + "</QB>"; "" when QUEBRAR is empty.
QString QuebraFicha(const QString &quebrar, const QString &idLinha);
// Attack bonus of the supplied weapon: AAC + (base attack when it holds "BBA", else NC)
// + the modifier of the ability named by ATR.
int BonusArmaFornecida(const QString &registro, int bba, const std::array<int, 6> &atributos);
// The condition that reads the character's shield by name: ids as whole numbers, the name
// quoted; "" when the character id is no whole number.
QString CondicaoEscudo(const QString &idPer, const QString &nome);
// The condition of one campanha.itens row by id; "" when the id is no whole number.
QString CondicaoLinhaItem(const QString &idLinha);

// ---- The set-up -------------------------------------------------------------------------

// Texts of the set-up's messages.
QString AvisoDesarme(const QString &ataque);
QString AvisoBroquel();
QString PerguntaEscudo();
QString AvisoCorpoACorpo(const QString &ataque, const QString &nome);

// Prepares the kind `tipo`. Reads and writes Sessao() (vMontando, the origin, vDNA,
// vAllAtivos) and EstadoRolagem() (vATQ_AE, the weapon values, QrTAM, InfAc, InfDn).
// False when the guard stops it (a form being created, the form not ready, a set-up under
// way, no kind). The ending runs on every way out, also when a step throws, and the
// error then goes on to the caller.
bool MontaTipo(const QString &tipo, TCamposTipo &c, IFontesTipo &fontes, IPassosTipo &passos,
               IPerguntasRolagem &perguntas);

// Answer 76 to question 75: the shield counts as unequipped (action 208 on the character).
inline constexpr int PerguntaEscudoNumero = 75;

}
