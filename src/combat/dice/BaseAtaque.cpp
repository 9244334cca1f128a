/*
 * Computes the numbers behind a weapon's base set-up from plain values and tagged record texts.
 * One group of functions serves a tracker creature: its attack line, Strength multiplier, damage,
 * critical and the record that supplies the dice. Another moves attack and damage from the
 * character's modifiers to a shape's by subtracting the old share and adding the new one. The rest
 * cover touch attacks, opposed checks and the damage rows written into TCamposTipo. Feats and
 * items are recognised by id within list texts, and no state is kept between calls.
 */
#include "BaseAtaque.h"

#include "Acuidade.h"
#include "Listas.h"
#include "Numeros.h"
#include "Tags.h"

#include <algorithm>
#include <cmath>

namespace Rolagem {

namespace {

// Keeps the list-search flags in one place, so the feat checks here all match ids in the same way.
bool temTalentoBase(const QString &talentos, const char *id)
{
    return Uteis::ListContains(QLatin1String(id), talentos, true, false, true);
}

bool temDigitoBase(const QString &t)
{
    return std::any_of(t.begin(), t.end(), [](QChar ch) { return ch.isDigit(); });
}

// Takes raw ability scores and a Hab index from 0 to 5; the index is not checked. TModificadores,
// used further down, already holds modifiers and must not pass through here.
int mod(const std::array<int, 6> &a, int hab) { return Uteis::AbilityModifier(a[hab]); }

}

// Feats and the natural flag matter only at index 1. Feat 648 is tested before 81, so a character
// with both loses nothing. Index 0 and values outside 1 to 3 give no penalty.
int PenalidadeBase(int indice, bool natural, const QString &talentos, bool fornecida)
{
    switch (indice) {
    case 1:
        if (!fornecida && natural) {
            if (temTalentoBase(talentos, "648"))
                return 0;
            if (temTalentoBase(talentos, "81"))
                return -2;
        }
        return -5;
    case 2:
        return -10;
    case 3:
        return -15;
    default:
        return 0;
    }
}

// With bonus 1, kind "2", code "DF", Strength +3, Dexterity +2, base attack 6 and benefits 1, the
// result is 1 + 5 + 3 + 6 + 1 = 16. With an unknown code the same line stops at 6, since the early
// return also skips the base attack and the benefits.
int AtaqueLinhaCriatura(const TLinhaCriatura &l, const std::array<int, 6> &atributos, int bba, int beneficiosAC)
{
    int ataque = l.bonus + (l.tipo == QLatin1String("2") ? 5 : 0);
    const QString &h = l.habilidade;
    if (h == QLatin1String("DS"))
        ataque += std::max(mod(atributos, Hab::DES), mod(atributos, Hab::SAB));
    else if (h == QLatin1String("DF"))
        ataque += std::max(mod(atributos, Hab::FOR), mod(atributos, Hab::DES));
    else if (h == QLatin1String("D"))
        ataque += mod(atributos, Hab::DES);
    else if (h == QLatin1String("F"))
        ataque += mod(atributos, Hab::FOR);
    else
        return ataque;
    return ataque + bba + beneficiosAC;
}

double MultiplicadorForca(const TLinhaCriatura &l)
{
    QString m = temDigitoBase(l.xfor) ? l.xfor : l.multForca;
    m.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = m.trimmed().toDouble(&ok);
    return ok ? v : 0;
}

QString DanoLinhaCriatura(const TLinhaCriatura &l, int modForca, int indice)
{
    const double mult = MultiplicadorForca(l);
    // A multiplier of 0 or less also discards the line's own bonusDano, not just the Strength
    // share.
    if (mult <= 0)
        return QStringLiteral("0");
    if (l.tipo == QLatin1String("1") && indice == 0)
        return Uteis::SignedText(modForca + l.bonusDano);
    // Only the Strength share is truncated, before the bonus is added: Strength +3 at 1.5 gives
    // 4.5, cut to 4, and a bonus of 2 makes 6.
    return Uteis::SignedText(Uteis::Trunca(modForca * mult) + l.bonusDano);
}

// The die text goes between the two products unchanged: 2 dice, multiplier 3, "d6" and bonus 4
// give "6d6 +12".
QString CriticoCriatura(int qtd, int decisivo, const QString &dado, int bonusDano)
{
    return QString::number(static_cast<int>(Uteis::ArredondaPar(double(qtd) * decisivo))) + dado + QStringLiteral(" +")
           + QString::number(bonusDano * decisivo);
}

QString RegistroDanoCriatura(const QString &item, const QString &monstro, const QString &modelo)
{
    const auto temDano = [](const QString &r) {
        return !Uteis::GetTag(r, QStringLiteral("DANO")).trimmed().isEmpty()
               || !Uteis::GetTag(r, QStringLiteral("DADO")).trimmed().isEmpty();
    };
    // The item is held to a narrower test than the other two records: one with DADO but no DANO
    // does not win here and comes back only through the last line, when the creature's row is
    // blank.
    if (!Uteis::GetTag(item, QStringLiteral("DANO")).trimmed().isEmpty())
        return item;
    if (temDano(monstro))
        return monstro;
    if (temDano(modelo))
        return modelo;
    return !monstro.trimmed().isEmpty() ? monstro : item;
}

// The order of the tests decides which ability is swapped. Feat 56 on base "AD" comes before feat
// 756, which covers any non-empty base, and both come before the plain Dexterity and Strength
// cases. A base that matches nothing leaves the attack unchanged.
int AtaqueEmForma(int ataque, const QString &registroItem, const QString &talentos, const TModificadores &forma,
                  const TModificadores &personagem)
{
    const QString base = Uteis::GetTag(registroItem, QStringLiteral("BASE"));
    // The better ability is chosen separately for each side, so the character may have used
    // Dexterity while the shape uses Strength. An attack of 10 with character Strength 2 and
    // Dexterity 4, and shape Strength 6 and Dexterity 1, becomes 10 + 6 - 4 = 12.
    const auto melhorFD = [](const TModificadores &m) { return std::max(m.forca, m.destreza); };
    const auto melhorDS = [](const TModificadores &m) { return std::max(m.destreza, m.sabedoria); };
    const int porFD = ataque + melhorFD(forma) - melhorFD(personagem);
    if (base == QLatin1String("AD") && temTalentoBase(talentos, "56"))
        return ataque + melhorDS(forma) - melhorDS(personagem);
    if ((base == QLatin1String("AA") && temTalentoBase(talentos, "60")) || (!base.isEmpty() && temTalentoBase(talentos, "756")))
        return porFD;
    if (base == QLatin1String("AA") || base == QLatin1String("AD") || base == QLatin1String("TD"))
        return ataque + forma.destreza - personagem.destreza;
    if (base == QLatin1String("CC") || base == QLatin1String("TQ")) {
        const bool acuidade = Regras::AcuidadeSeAplica(
            Uteis::GetTag(registroItem, QStringLiteral("CATEGORIA")), Uteis::GetTag(registroItem, QStringLiteral("SIMILAR")),
            Uteis::GetTag(registroItem, QStringLiteral("TAMANHO")) == QLatin1String("Natural"));
        if (temTalentoBase(talentos, "207") && acuidade)
            return porFD;
        return ataque + forma.forca - personagem.forca;
    }
    return ataque;
}

// With two hands, damage 7, character Strength 3 and shape Strength 4, the old share is 4 and the
// new one 6, giving 9. Truncating 1.5 times the difference instead would give 8.
int DanoEmForma(int dano, bool duasMaos, int forcaForma, int forcaPersonagem)
{
    if (!duasMaos)
        return dano + forcaForma - forcaPersonagem;
    // The sheet drops the fraction of ×1.5; the move has to undo exactly what it added.
    return dano + static_cast<int>(Uteis::Trunca(forcaForma * 1.5)) - static_cast<int>(Uteis::Trunca(forcaPersonagem * 1.5));
}

// Writes qtd and dado only when it returns true; otherwise the caller's values stay as they were.
bool DanoMonge(const QString &idItem, int nivelClasse90, QString &qtd, QString &dado)
{
    if (nivelClasse90 <= 1)
        return false;
    if (idItem == QLatin1String("455") || idItem == QLatin1String("456")) {
        qtd = QStringLiteral("1");
        dado = QStringLiteral("d4");
        return true;
    }
    if (idItem == QLatin1String("459")) {
        qtd = QStringLiteral("1");
        dado = QStringLiteral("d6");
        return true;
    }
    return false;
}

// The sheet's touch value already includes the character's Strength, so that is removed before
// another ability goes in. A sheet value of 8 with Strength 3 and Dexterity 1 gives 6 at range.
// For Outra the sheet is ignored and the sum starts from bba.
int AtaqueToque(bool distancia, OrigemToque origem, int toqueFicha, const TModificadores &personagem,
                const TModificadores &atual, int bba)
{
    switch (origem) {
    case OrigemToque::Ficha:
        return distancia ? toqueFicha - personagem.forca + personagem.destreza : toqueFicha;
    case OrigemToque::Forma:
        return toqueFicha - personagem.forca + (distancia ? atual.destreza : atual.forca);
    case OrigemToque::Outra:
        break;
    }
    return bba + (distancia ? atual.destreza : atual.forca);
}

TOposto BonusOposto(int ataque, int bonusAcao, const QString &categoria, bool duasMaos, int modAgarrar,
                    bool respondendoDesarme, const QString &itensPersonagem, const QString &idItemCriatura)
{
    // Here 648 is an item id, unrelated to the feat 648 in PenalidadeBase. These two items skip
    // the sum altogether, and the reason is returned in erro.
    if (idItemCriatura == QLatin1String("648"))
        return {QStringLiteral("99"), QString::fromUtf8("Não é possível desarmar alguém usando manopla com cravos")};
    if (idItemCriatura == QLatin1String("519"))
        return {QStringLiteral("99"), QString::fromUtf8("Não é possível Desarma uma Nekode")};
    int v = ataque + bonusAcao + modAgarrar;
    // The two-handed test comes first, so a "Leve" weapon held in both hands gains 4 instead of
    // losing 4. Attack 8 with an action bonus of 2 in two hands gives 14, or 24 when answering a
    // disarm with item 2484.
    if (categoria == QLatin1String("Dupla") || categoria == QString::fromUtf8("Duas Mãos") || duasMaos)
        v += 4;
    else if (categoria == QLatin1String("Leve"))
        v -= 4;
    if (respondendoDesarme && Uteis::ListContains(QStringLiteral("2484"), itensPersonagem, true, false, true))
        v += 10;
    return {QString::number(v), QString()};
}

void PreencheDano(TCamposTipo &c, const QString &qtd, const QString &dado, const QString &dano, int multiDn,
                  const QString &dna, bool semDano)
{
    static const QList<QPair<QString, int>> linhas = {
        {QStringLiteral("d12"), Dado::D12}, {QStringLiteral("d10"), Dado::D10}, {QStringLiteral("d8"), Dado::D8},
        {QStringLiteral("d6"), Dado::D6},   {QStringLiteral("d4"), Dado::D4},   {QStringLiteral("d3"), Dado::D3},
        {QStringLiteral("d2"), Dado::D2}};
    // Clearing comes before the semDano exit, so dice from an earlier weapon do not remain on an
    // attack without damage. Rows other than these seven are left alone.
    for (const auto &l : linhas) {
        c.qd[l.second].clear();
        c.sd[l.second].clear();
    }
    if (semDano)
        return;
    // A multiplier below 1 counts as 1. The extra in dna is added after multiplying: 2 dice of d6,
    // bonus 3, multiplier 2 and extra 1 put 4 in the count and 3 * 2 + 1 = 7 in the bonus.
    const int mult = std::max(1, multiDn);
    const QString d = dado.trimmed().toLower();
    for (const auto &l : linhas) {
        if (l.first != d)
            continue;
        c.qd[l.second] = QString::number(Uteis::TextToInt(qtd) * mult);
        c.sd[l.second] = QString::number(Uteis::TextToInt(dano) * mult + Uteis::TextToInt(dna));
    }
}

// "Agarrar" is not among the names, so it keeps its damage unless toque is set.
bool SemDano(const QString &ataqueEspecial, bool toque)
{
    return toque || ataqueEspecial == QLatin1String("Desarme") || ataqueEspecial == QLatin1String("Atropelar")
           || ataqueEspecial == QString::fromUtf8("Encontrão") || ataqueEspecial == QLatin1String("Imobilizar");
}

}
