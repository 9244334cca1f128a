#pragma once
// Where the weapon base set-up reads in the running program: the rules database by parsed
// ids, the tracker's selected row, and the lists other forms keep (wired when they land;
// an unwired one reads as empty).

#include "MontaBase.h"

#include <functional>

struct TListasBase {
    // The character's level in a class.
    std::function<int(const QString &idClasse)> nivelClasse;
    // The feats of the acting ally, shape or tracker creature.
    std::function<QString()> talentosCriatura;
};
TListasBase &ListasBase();

class TFontesBase : public Rolagem::IFontesBase {
public:
    QString MonstroAtaque(const QString &idArm, const QString &idMon, const QString &idMod) override;
    QString ModeloTamanho(const QString &idMod, const QString &tamanho) override;
    QString CelulaRastreador(int coluna) override;
    int NivelClasse(const QString &idClasse) override;
    QString TalentosCriatura() override;
};

// The forms the end-turn and DC buttons reach, wired by their owners.
struct TBotoesVizinhos {
    std::function<void()> proximoCombatente;
    std::function<void(const QString &dono)> expiraEfeitos;
    std::function<void(const QString &botao)> botaoFicha;
    std::function<void()> finalizaFicha;
    std::function<void()> mostraFicha;
    std::function<void()> mostraFormas;
    std::function<void()> finalizaAliado;
    std::function<void()> mostraAliados;
    // The skill DC calculator, with the skill test's text ("" for none).
    std::function<void(const QString &teste)> calculadoraCD;
};
TBotoesVizinhos &BotoesVizinhos();

// IFimTurno over BotoesVizinhos(); `fecha` closes the dice form.
class TFimTurnoForms : public Rolagem::IFimTurno {
public:
    explicit TFimTurnoForms(std::function<void()> fecha) : fecha_(std::move(fecha)) {}
    void ProximoCombatente() override;
    void ExpiraEfeitos(const QString &dono) override;
    void BotaoFicha(const QString &botao) override;
    void FinalizaFicha() override;
    void MostraFicha() override;
    void MostraFormas() override;
    void FinalizaAliado() override;
    void MostraAliados() override;
    void Fecha() override;

private:
    std::function<void()> fecha_;
};
