#pragma once
// Where the roll-kind set-up reads from in the running program: the open character's rules
// state, the sheet store, the rules database, the server's campanha.itens rows and the
// lists other forms keep (the acting creature, its special abilities and attacks, the
// character's attack list). A list whose owner has not wired it reads as empty.

#include "MontaTipo.h"

#include <functional>

struct TListasTipo {
    // The acting creature, ally or shape (size, QrMonstro and the six scores).
    std::function<Rolagem::TValoresCriatura()> criatura;
    // Its special-ability list (eleven fields per entry) and its attack array (ten).
    std::function<QList<QStringList>()> especiaisCriatura;
    std::function<QList<QStringList>()> ataquesCriatura;
    // One row of the character's attack list (FrmItens.GridATQ, twenty columns).
    std::function<QStringList(int linha)> linhaAtaque;
    // The acting ally's or shape's summary (vIniciAlvo) and skills array.
    std::function<QString()> resumoCriatura;
    std::function<QList<Rolagem::TPericiaCriatura>()> periciasCriatura;
    // The character's bonus to ability tests.
    std::function<int()> bonusHabilidade;
    // The active-effect keys of the tracker's acting combatant.
    std::function<QString()> ativosCombatente;
};
TListasTipo &ListasTipo();

class TFontesTipo : public Rolagem::IFontesTipo {
public:
    Rolagem::TValoresPersonagem Personagem() override;
    Rolagem::TValoresCriatura Criatura() override;
    QString LerFicha(const QString &secao, const QString &chave) override;
    QList<QStringList> Especiais() override;
    QList<QStringList> AtaquesCriatura() override;
    QStringList LinhaAtaque(int linha) override;
    QString AtaquesRastreador() override;
    QString ArmaFornecida() override;
    bool RegraQuebra() override;
    int SomaBeneficios(const QString &tipo, const QString &id, const QString &dono, const QString &modo) override;
    QString Tamanho(const QString &tamanho) override;
    QString Item(const QString &id, bool descricao) override;
    QString ItemCampo(const QString &id, const QString &coluna) override;
    QString Escudo(const QString &idPer, const QString &nome) override;
    QString Quebrar(const QString &idLinha) override;
    Rolagem::TValoresTeste Teste() override;
    QString CelulaRastreador(int coluna) override;
    QString AtivosRastreador() override;
    int IdPericia(const QString &busca) override;
    bool TemAlvos() override;
    QList<QStringList> PersonagensCampanha() override;
};

namespace Rolagem {
// The weapon record a weapon spell the open character cast on himself supplies to his
// rolls ("<NM_ARM>...|TQ|"); empty for none, for another character and for a creature.
QString ArmaFornecidaAtiva();
}

// The actions service as the set-up's answers reach it: switches an action on ("A") or
// off ("D") for an owner key ("PDJ_" + a character id).
struct TAcoesTipo {
    std::function<void(const QString &dono, const QString &AD, const QString &idAcao)> SetaAcao;
};
TAcoesTipo &AcoesTipo();

// The steps other dice issues fill (tests, spells, turning, extra damage); null until then.
Rolagem::IPassosTipo *&PassosTipo();

namespace Rolagem {
// The rules' creature values (base attack, hit dice, scores): what the set-up reads when no
// list names the acting creature.
TValoresCriatura CriaturaDasRegras();
// Answer "Sim" to the shield question: the shield counts as unequipped (action 208 on the
// character), so the next choice of the weapon asks nothing.
void DesequipaEscudo();
}
