#pragma once
// The attack and spell record: what the dice form sends to the copy that controls a
// target, and what that copy reads back. Written and read only here, over
// Canal::TComando, so every value (names, titles, benefit strings) is an escaped field:
// a name can never become a tag, and a benefit string arrives byte for byte.
//
//   |MST|ATQ|<ALV>Orc</ALV><ATC>Lia</ATC><RET>7</RET><POS>3</POS><AC>18</AC>...
//   |7|MAG|<ALV>...        a spell effect (or an ability-damage special ability)
//   |0|CUR|<ALV>...        a healing; the addressee id as it is, "0" for the master's
//
// The roll writes the roll part (TParte, by ParteArma, ParteManobra, ParteHabilidade or
// ParteMagia); the sending step wraps it per target with the head, the target fields
// and the attached ones (Ataque, EfeitoMagia, AtaqueMagia, Cura).

#include "Comando.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

namespace Registro {

using TCampo = Canal::TComando::TTag;

// The value an "<AC>" holds for a roll that has no attack roll: it hits any armour class.
inline constexpr int AcertoAutomatico = 999;
// What an absent "<AC>" or "<CR>" reads as: it never hits.
inline constexpr int SemAtaque = -10;
// The "<ID>" of damage to an ability or to hit dice of a special ability.
inline constexpr int IdDanoAtributo = 1666;

// ---- The roll part --------------------------------------------------------------------

// The fields a roll writes, in the order written. Values are plain text; escaping happens
// when the record's text is built.
class TParte {
public:
    TParte &Campo(const QString &tag, const QString &valor);
    TParte &Campo(const QString &tag, qint64 valor);
    // A bare marker ("<TQ>", "<SP>", "<AP>"): an empty field, read by its presence.
    TParte &Marca(const QString &tag);

    bool Tem(const QString &tag) const;
    // The first field of that name; empty when absent.
    QString Valor(const QString &tag) const;
    // Replaces the first field of that name; false when there is none.
    bool Troca(const QString &tag, const QString &valor);
    // Every field named `de` takes the name `para` (a disarm's "<AC>" becomes "<DSA>").
    void Renomeia(const QString &de, const QString &para);

    const QList<TCampo> &Campos() const { return m_campos; }
    bool operator==(const TParte &o) const { return m_campos == o.m_campos; }

private:
    QList<TCampo> m_campos;
};

// A save asked of the target: "FORT", "REF" or "VON" with its DC, and what a success
// does ("Anula", "Desacredita", "Parcial", "Reduz"). No type: no save.
struct TSalvamento {
    QString tipo;
    int cd = 0;
    QString efeito;
    bool Vazio() const { return tipo.isEmpty(); }
    bool operator==(const TSalvamento &o) const = default;
};

enum class TEspecialArma { Nenhum, Desarme, Separar };

// A weapon attack: "<AC>", "<CR>" after a threat, "<DN>", "<DC>" after a threat, "<NM>",
// "<TP>", "<QB>" when breakage applies, "<BAN>" for a warband, "<DDN>", "<DDC>" after a
// threat, "<NID>" and "<DELE>" when not empty. A disarm writes "<DSA>" and a sunder
// "<SEP>" in place of "<AC>".
struct TAtaqueArma {
    int ataque = 0;
    std::optional<int> confirmacao;   // present only when a threat was rolled
    int dano = 0;
    std::optional<int> danoCritico;   // present only when a threat was rolled
    QString nome;
    QString tipoDano;
    QString quebra;                   // breakage data, "|"-separated; empty: none
    TEspecialArma especial = TEspecialArma::Nenhum;
    std::optional<int> bando;         // warband units reached
    QString dadosNormal;              // the damage dice line
    QString dadosCritico;             // written only after a threat
    QString imunesCritico;            // NID list
    QString elementais;               // DELE list
};
TParte ParteArma(const TAtaqueArma &a);

enum class TManobra { Agarrar, Imobilizar, Atropelar, Encontrao };
// "AGA", "IMB", "ATP", "ENC".
QString TagManobra(TManobra m);

// Grapple, pin, overrun or bull rush: the touch attack when rolled, the opposed check
// under the manoeuvre's tag when rolled, then "<NM>", "<TP>" and the breakage data.
struct TAtaqueManobra {
    TManobra tipo = TManobra::Agarrar;
    std::optional<int> toque;
    std::optional<int> teste;
    QString nome;
    QString tipoDano;
    QString quebra;
};
TParte ParteManobra(const TAtaqueManobra &m);

// A special ability: "<AC>" (999 without a d20), "<ID>1666</ID><ROD>999</ROD>" for damage
// to an ability or hit dice or else "<DN>", "<NM>", "<TP>" (the typed description), then
// the save with its "<EFT>".
struct THabilidade {
    std::optional<int> ataque;        // none: no d20 rolled, it hits
    bool danoAtributo = false;
    int dano = 0;
    QString nome;
    QString descricao;
    TSalvamento salvamento;
};
TParte ParteHabilidade(const THabilidade &h);

// A spell's roll: "<AC>" (999 without a d20), "<RM>" when resistance is checked, "<CUR>"
// for healing or "<DN>", the caster's "<ATC>", "<BAN>" for a warband.
struct TMagiaRolagem {
    std::optional<int> ataque;
    std::optional<int> resistencia;
    bool cura = false;
    int valor = 0;
    QString conjurador;
    std::optional<int> bando;
};
TParte ParteMagia(const TMagiaRolagem &m);

// ---- The whole record -----------------------------------------------------------------

// The fields of one target. `destino` is the character id the record is for, "0" for a
// combatant of the master; `retorno` the address that reaches the sender ("MST" or the
// attacker's character id); `posicao` the target's row key in the target list.
struct TEnvio {
    QString destino;
    QString alvo;
    QString atacante;
    QString retorno;
    QString posicao;
};

enum class TDefesa { Normal, Toque, Surpresa };

// What the sending step attaches after an attack's roll part.
struct TAnexos {
    QString elemento;                 // "<ELE>" when not empty
    QString extra;                    // "<EXT>" when not empty
    TDefesa defesa = TDefesa::Normal; // "<TQ>" or "<SP>", never both
    bool aprimorado = false;          // "<AP>"
};

// The addressee word of attack and spell effect records: "MST" for "0", else the id.
QString Enderecado(const QString &destino);

// An attack record of a weapon, a special attack or a special ability. `emAtributo`:
// damage goes to an ability or to hit dice, and the head word is "MAG". When the roll
// part holds "<ID>1666</ID>", `beneficios` and `fracasso` follow with their "<ROD>"
// entries made permanent: "<BEN>" only when the save halves ("Reduz"), else ".".
Canal::TComando Ataque(const TEnvio &e, const TParte &parte, const TAnexos &anexos, bool emAtributo = false,
                       const QString &beneficios = QString(), const QString &fracasso = QString(),
                       const QString &efeitoSalvamento = QString());

// What a spell's record carries besides the roll.
struct TMagia {
    QString nome;
    QString id;
    int rodadas = 0;
    QString beneficios;               // "." or empty for none
    QString fracasso;                 // "." or empty for none
    TSalvamento salvamento;           // the save chosen on the form
    TSalvamento salvamentoProprio;    // healing: the spell's own save
    QString elemento;                 // "<ELE>": only when the spell deals energy damage
    bool toque = false;
    QString filtro;                   // FILTRO: "Cura", "Dano", "Buff" ...
};

// A spell effect record ("|MAG|"): "<BEN>" is always written, empty when none.
Canal::TComando EfeitoMagia(const TEnvio &e, const TMagia &m, const TParte &parte);
// The attack record of a damaging spell ("|ATQ|"): "<ID>", "<BEN>" and "<FRC>" only when
// the spell has them. The id lets the target's side store the effect as the spell's own.
Canal::TComando AtaqueMagia(const TEnvio &e, const TMagia &m, const TParte &parte);
// A weapon made by a spell, for one target: "|MAG|ARMA|" with the weapon text in "<BEN>".
// Both dispatchers take it under that head, so the addressee travels in the sending only.
Canal::TComando MagiaArma(const TEnvio &e, const TMagia &m, const QString &textoArma);
// A healing record ("|id|CUR|"): the addressee id unchanged.
Canal::TComando Cura(const TEnvio &e, const TMagia &m, const TParte &parte);

// The same record for another addressee (the master forwards a healing of a combatant
// that a player controls).
Canal::TComando Reenderecado(const Canal::TComando &registro, const QString &destino);

// "<ROD>n|" entries of a benefit string become "<ROD>999|".
QString RodadasPermanentes(const QString &beneficios);

// ---- Reading --------------------------------------------------------------------------

enum class TForma { Desconhecida, Ataque, Magia, Cura };

// What the receiving side does with a record, in the dispatchers' order of tests: the
// manoeuvres, then disarm or sunder, then attack, spell and healing by the head word.
enum class TEspecie {
    Desconhecida, Imobilizar, Atropelar, Encontrao, Agarrar, Desarme, Separar, Ataque, Magia, Cura
};

struct TRegistro {
    Canal::TComando comando;          // every field, for a reader that needs one more
    TForma forma = TForma::Desconhecida;
    TEspecie especie = TEspecie::Desconhecida;
    QString destino;                  // the first head word

    QString alvo, atacante, retorno, posicao;
    bool temRetorno = false;

    // "<AC>", or "<DSA>"/"<SEP>" in its place; SemAtaque when absent or no whole number.
    int ataque = SemAtaque;
    QString campoAtaque;              // "AC", "DSA", "SEP" or "" when absent
    bool acertaSempre = false;        // "<AC>999</AC>": hits, no defensive roll
    std::optional<int> manobra;       // the opposed check under AGA/IMB/ATP/ENC
    std::optional<int> resistencia;   // "<RM>"
    int confirmacao = SemAtaque;      // "<CR>"
    bool temConfirmacao = false;
    int dano = 0;                     // "<DN>"
    std::optional<int> danoCritico;   // "<DC>"
    std::optional<int> cura;          // "<CUR>"
    int bando = 1;                    // "<BAN>"

    QString nome, tipoDano, quebra;   // first "<NM>", "<TP>", "<QB>"
    QString id;
    int rodadas = 0;
    QString beneficios, fracasso;
    bool temBeneficios = false, temFracasso = false;
    TSalvamento salvamento;           // the first of FORT, VON, REF, with "<EFT>"
    QString dadosNormal, dadosCritico, imunesCritico, elementais;
    QString elemento, extra, filtro;
    TDefesa defesa = TDefesa::Normal; // "<TQ>" wins over "<SP>"
    bool aprimorado = false;

    // The breakage data's parts: flag, hardness, hit points, type letter, item id.
    QStringList PartesQuebra() const;
};

// Reads a fetched command (after Canal::RestauraBarras). Never fails: what is not a
// record reads with forma Desconhecida.
TRegistro Ler(QStringView texto);
TRegistro Ler(const Canal::TComando &comando);

// A whole number as the record writes it ("-12", never "+12"); none otherwise.
std::optional<int> Inteiro(const QString &texto);

}
