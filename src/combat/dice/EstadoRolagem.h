#pragma once
// The roll state: what the dice form, its openers and the reception forms share about the
// roll being prepared or handled. One object per process, reached as EstadoRolagem(); read
// and written only on the user-interface thread. Who is signed in, CallingFormName,
// vCallDano, vMontando, Crinado, FormReady and the effect lists stay in Sessao(); the
// campaign's house rules in Campanha().

#include "Sessao.h"

#include <QString>

// Roll categories, the value of rAcao and the Tag of the category buttons.
namespace Categoria {
inline constexpr int Ataques = 0;
inline constexpr int AtaquesEspeciais = 1;
inline constexpr int Resistencias = 2;
inline constexpr int Habilidades = 3;
inline constexpr int Pericias = 4;
inline constexpr int Outras = 5;
}

// The weapon of the chosen attack. The kind set-up fills QrArma .. CallQuebra, the base
// set-up sMARGEM .. dCrit.
struct TArmaRolagem {
    QString QrArma;         // the weapon's item record (tagged text); empty for none
    QString TpArma;         // damage type of the sheet weapon
    QString DnExtra;        // extra damage text of the attack line
    QString dNorm;          // damage die of a special ability, lower case ("d6")
    QString CallQuebra;     // breakage text "<QB>..</QB>"; empty when breakage does not apply
    bool duasMaos = false;  // the sheet weapon is used with two hands
    QString sMARGEM;        // threat range start ("19")
    QString sDECISIVO;      // critical multiplier
    QString sQTDD;          // damage dice count
    QString sDANO;          // damage die text
    QString sDADO;          // damage die faces
    int dCrit = 0;          // critical multiplier in use
    int MultiDn = 1;        // damage multiplier from actions or feats; 1 when none
};

// Warbands on the dice form: the acting combatant is a warband, a unit count was asked for
// a multi-target roll, how many units the roll hits (or attack with), and the target asked for.
struct TBandoRolagem {
    bool atuante = false;
    bool alvo = false;
    int unidades = 1;
    int unidadesAtacando = 0;
    QString nomeAlvo;
    QString notas;
    // The group being rolled was chosen from the players grid: the count answer also sets
    // how many rolls are still to make.
    bool grupoDaGrade = false;
    int rolagensRestantes = 0;
};

// A test handed to the test form: title, difficulty, bonus, prompt, mode (1 roll, 2 three
// answers) with its captions, and the result it gives back (TstRes -99 until rolled).
struct TPedidoTeste {
    QString TstTit;
    int TstCD = 0;
    int TstBonus = 0;
    QString TstMemo;
    int TstMod = 1;
    QString TstOp1, TstOp2, TstOp3;
    int TstRes = -99;
    bool TstResult = false;
};

struct TEstadoRolagem {
    int rAcao = Categoria::Ataques;
    // The automatic-start word the opener set ("Ataque", "AtaqueOP", "Outras", "Clima",
    // "Iniciativas", "EOF", "Ini01".."Ini03"); emptied when the form closes.
    QString rAuto;
    // Whose statistics and hit points a received record or test works on.
    QString OrgRET;
    bool vTestar = false;
    bool vNega = false;
    QString vATQ_AE;
    bool vPerguntar = true;
    TArmaRolagem arma;
    // Size table row of whoever makes a special attack (AC_CA, AGARRAR, ATROPELAR).
    QString QrTAM;
    // Typed results that replace the dice of one roll; 0 when not in use.
    int InfAc = 0;
    int InfCri = 0;
    int InfDn = 0;
    TBandoRolagem bando;
    // Names and positions picked before the form opened (tabletop, spells form), comma list.
    QString alvosPreSelecionados;
    // The last single target clicked in the attack category; kept for the run.
    QString UltimoAlvo;
    // Position of the last skill test chosen; -1 for none. Kept for the run.
    int indicePericia = -1;
    // Untrained-use code (1 to 5) of the skill being tested from the sheet; 0 for none.
    // Reset by every kind set-up, read by the test roll for its note.
    int codigoSemTreino = 0;
    // The supplied weapon record given by an active effect ("|MAG|ARMA|"); empty for none,
    // and whose it is ("PDJ_" + the character's id).
    QString armaFornecida;
    QString donoArmaFornecida;
    // A kind the opener chose among the attacks (the spell weapon a caster just listed): the
    // automatic set-up chooses and prepares it once, in place of the remembered attack.
    QString tipoPedido;
    // The spell repeat flag: a recurring spell is being rolled again.
    bool repeteMagia = false;
    // Identity of the last roll.
    int uRola = 0;
    // Rows of the dice area in the current layout (1 to 4).
    int QtdLin = 1;
    TPedidoTeste teste;
    // Tagged summary of the tested ally or creature ("FRT", "REF", "VON", "NM", "INI").
    QString vIniciAlvo;
    // Who sent the command kept in vCallDano.
    TRemetente remetenteCallDano;
};

TEstadoRolagem &EstadoRolagem();
