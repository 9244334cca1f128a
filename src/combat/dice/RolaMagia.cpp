/*
 * Resolves a spell's dice once its free dice are rolled, and hands spell kinds over to the spells
 * form. RolaMagia combines the rolled total and modifier with its own touch, resistance and
 * failure rolls, filling readable lines and the roll part side by side, while MagiaDoRegistro
 * builds the spell's description from the same tagged record text. The handover depends on the
 * shared callbacks in FormMagias, which must be wired before EntregaMagias can open anything;
 * TPassosMagias fits that handover into a chain of set-up steps.
 */
#include "RolaMagia.h"

#include "Dice.h"
#include "Listas.h"
#include "MontaBase.h"
#include "Sessao.h"
#include "Tags.h"

namespace Rolagem {

namespace {

QString u8Magia(const char *t) { return QString::fromUtf8(t); }

// An id found in both the active and the prepared list still counts once.
bool temId(const TMetamagia &m, int id)
{
    const QString t = QString::number(id);
    return Uteis::ListContains(t, m.ativos, true, false, true) || Uteis::ListContains(t, m.preparada, true, false, true);
}

}

// One instance lives for the whole program and is returned by reference, so callbacks assigned
// through it are seen by every later caller.
TFormMagias &FormMagias()
{
    static TFormMagias f;
    return f;
}

QString ModoMagias(const QString &tipo)
{
    const QString t = tipo.toLower();
    // Tested before "magias" because a kind may hold both texts: "Habilidades Similares a Magias"
    // must give HSM, not MAG.
    if (t.contains(QLatin1String("habilidades similares")))
        return QStringLiteral("HSM");
    if (t.contains(QLatin1String("magias")))
        return QStringLiteral("MAG");
    return QString();
}

bool EntregaMagias(const QString &tipo, IPerguntasRolagem &avisos)
{
    const QString modo = ModoMagias(tipo);
    const TFormMagias &f = FormMagias();
    if (modo.isEmpty())
        return false;
    // Tested before vMontando is raised, so a refused handover leaves the flag as it was.
    if (!f.abrir) {
        avisos.Alerta(u8Magia("O formulário de magias não está disponível: abra as magias pela ficha do personagem."));
        return false;
    }
    // The spells form's set-up must not run the dice form's kind set-up again while it opens;
    // the set-up's ending clears the flag.
    Sessao().vMontando = true;
    // Optional, unlike abrir, and called first because the form opens at the place recorded here.
    if (f.guardaLugar)
        f.guardaLugar();
    f.abrir(modo);
    return true;
}

bool TPassosMagias::Executa(Passo passo, const QString &tipo, TCamposTipo &c)
{
    if (passo == Passo::EntregaMagias) {
        struct TMudo : IPerguntasRolagem {
            void Pergunta(const QString &, const QString &, const QString &, const QString &, int) override {}
            void Alerta(const QString &) override {}
        } mudo;
        EntregaMagias(tipo, m_avisos ? *m_avisos : mudo);
        // The step counts as handled even when the handover was refused; m_anterior is not tried
        // for it.
        return true;
    }
    return m_anterior ? m_anterior->Executa(passo, tipo, c) : false;
}

void TPassosMagias::DnAdd(const QString &dna, TCamposTipo &c)
{
    if (m_anterior)
        m_anterior->DnAdd(dna, c);
    else
        DnAddSessao(dna, c);
}

// With no earlier step this does nothing, whereas DnAdd falls back to DnAddSessao.
void TPassosMagias::CmbBaseChg(TCamposTipo &c)
{
    if (m_anterior)
        m_anterior->CmbBaseChg(c);
}

// Ids from different tests add up, but 208 and 774 share a single +1: holding 208, 774 and 280
// gives 1 + 4 = 5.
int BonusVencerRM(const TMetamagia &m)
{
    int b = 0;
    if (temId(m, 208) || temId(m, 774))
        b += 1;
    if (temId(m, 273))
        b += 2;
    if (temId(m, 280))
        b += 4;
    if (temId(m, 443))
        b += 2;
    if (temId(m, 494))
        b += 1;
    if (temId(m, 2657))
        b += 2;
    // The greater feat replaces the lesser one: they never add up.
    if (temId(m, 2671))
        b += 8;
    else if (temId(m, 2672))
        b += 4;
    return b;
}

TSaidaMagia RolaMagia(const TEntradaMagia &e, const TSaidaLivres &dados)
{
    TSaidaMagia r;
    const QString &reg = e.conjuracao.registro;
    const QString filtro = Uteis::GetTag(reg, QStringLiteral("FILTRO"));
    const QString resumo = Uteis::GetTag(reg, QStringLiteral("RESUMO"));
    const bool cura = filtro == QLatin1String("Cura");
    const int m = dados.modificador;
    // Set before the early returns, so a spell that stops still reports it.
    r.d20 = QString::number(dados.segundoD20);

    const TD20 d = RolaD20(e.escolha, e.infAc);
    const int ataque = d.valor + m;
    std::optional<int> ac;
    // Below 1 there is no touch attack: ac stays empty and the part's AC becomes AcertoAutomatico.
    if (ValorCaixa(e.qtdD20) >= 1) {
        const QString numeros = QStringLiteral("%1+%2 = %3").arg(d.valor).arg(m).arg(ataque);
        // The ranged text contains "Toque" too, so it has to be tested first. With neither text no
        // line is shown, yet ac is still set.
        if (resumo.contains(u8Magia("Toque à distância")))
            r.linhas << u8Magia("Toque à distância: ") + numeros;
        else if (resumo.contains(QLatin1String("Toque")))
            r.linhas << QStringLiteral("Ataque de Toque: ") + numeros;
        ac = ataque;
    }

    std::optional<int> rm;
    if (ValorCaixa(e.qtdRM) >= 1) {
        const int dado = Uteis::RollDie(20);
        const int b = BonusVencerRM(e.meta);
        // A die of 12 with b = 2 and a modifier of 7 gives 21, shown as "12 + 7 + 2 = 21"; b is
        // left out of the text when it is 0.
        rm = dado + b + ValorCaixa(e.modRM);
        QString linha = QStringLiteral("Vencer uma RM: %1 + ").arg(dado) + e.modRM;
        if (b != 0)
            linha += QStringLiteral(" + %1").arg(b);
        r.linhas << linha + QStringLiteral(" = %1").arg(*rm);
    }

    r.total = dados.total;
    // Applies only when the dice gave nothing, so a rolled total wins. Caster level 15 heals 150.
    if (r.total == 0 && cura && Uteis::GetTag(reg, QStringLiteral("MAGIA")).contains(QLatin1String("Cura Completa")))
        r.total = e.conjuracao.nivelConjurador * 10;
    if (r.total != 0)
        r.linhas << (cura ? QStringLiteral("Cura: ") : QStringLiteral("Dano: ")) + dados.texto
                        + QStringLiteral(" = %1").arg(r.total);
    r.linhas << QStringLiteral("Alvos: ") + e.alvos;

    r.parte.Campo(QStringLiteral("AC"), ac.value_or(Registro::AcertoAutomatico));
    if (rm)
        r.parte.Campo(QStringLiteral("RM"), *rm);
    if (cura)
        r.parte.Campo(QStringLiteral("CUR"), r.total);
    else if (filtro == QLatin1String("Dano"))
        r.parte.Campo(QStringLiteral("DN"), r.total);
    if (!e.conjurador.isEmpty())
        r.parte.Campo(QStringLiteral("ATC"), e.conjurador);
    // Presence decides, not the value: a warband of 0 units is still written.
    if (e.bando)
        r.parte.Campo(QStringLiteral("BAN"), *e.bando);

    const int chance = ValorCaixa(e.chanceFalha);
    const QString tipoMagia = e.conjuracao.tipoMagia;
    if (chance >= 1
        && (tipoMagia == QLatin1String("Arcanas") || tipoMagia == QLatin1String("Ambas")
            || tipoMagia == QLatin1String("Add_Arc"))) {
        const int f = Uteis::RollDie(100);
        r.linhas << QStringLiteral("Chance de Falha Arcana: ") + e.chanceFalha + QStringLiteral("% D100 = %1").arg(f);
        // A chance of 20 fails on 1 to 20 and passes from 21 up. The return leaves enviar false
        // although parte is already filled, so callers must check enviar before sending.
        if (chance >= f) {
            r.alerta = QStringLiteral("Falha Arcana, a Magia Falhou!");
            r.linhas << r.alerta;
            return r;
        }
    }
    // Checked after arcane failure, so a failed spell without targets reports the failure.
    if (e.alvos.trimmed().isEmpty()) {
        r.alerta = u8Magia("Não há jogadores selecionados!");
        return r;
    }
    r.enviar = true;
    return r;
}

Registro::TMagia MagiaDoRegistro(const TConjuracao &c, const QString &beneficios, const QString &fracasso,
                                 const Registro::TSalvamento &salvamento, bool toque, const QString &elemento)
{
    Registro::TMagia m;
    const QString &reg = c.registro;
    m.nome = Uteis::GetTag(reg, QStringLiteral("MAGIA"));
    m.id = Uteis::GetTag(reg, QStringLiteral("ID"));
    m.filtro = Uteis::GetTag(reg, QStringLiteral("FILTRO"));
    m.rodadas = c.rodadasRepete;
    m.beneficios = beneficios;
    m.fracasso = fracasso;
    m.salvamento = salvamento;
    const QString teste = Uteis::GetTag(reg, QStringLiteral("TESTE")).trimmed();
    // The spell's own save needs both a non-blank TESTE and a positive cdMagia; otherwise
    // salvamentoProprio keeps its default.
    if (!teste.isEmpty() && c.cdMagia > 0)
        m.salvamentoProprio = {teste.toUpper(), c.cdMagia, Uteis::GetTag(reg, QStringLiteral("EFEITO"))};
    m.toque = toque;
    m.elemento = elemento;
    return m;
}

}
