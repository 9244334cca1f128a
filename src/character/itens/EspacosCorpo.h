#pragma once
// The thirteen body slots of the equipment page: which slot a catalogue entry fits, the
// lists the ledger load offers, the saved choices ([Espaco] of the sheet) restored at the
// end of a full load, and the writing of the player's choices with the speed-reducing
// armour flag. The page's combo boxes only mirror this model.
//
//   TEspacosCorpo e(catalogo, fonte);
//   TMontaItens m(fonteItens, &pagina, &e);    // the load fills and restores
//   e.Seleciona(EspacosCorpo::Dedo2, 1);
//   e.Grava();                                 // CmbEspCabChange

#include "CatalogoItens.h"
#include "MontaItens.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace EspacosCorpo {

enum Espaco { Cabeca, Olhos, Pescoco, Ombros, TorsoSobre, Torso, Cintura, Braco, Escudo, Maos, Dedo1, Dedo2, Pes };
inline constexpr int Quantidade = 13;

struct TEspaco {
    const char *combo;  // the page's combo box
    const char *rotulo; // its label
    const char *chave;  // the [Espaco] key
};
const std::array<TEspaco, Quantidade> &Tabela();

// The slot an entry fits, first match in the table's order ("Torso Sobre" before
// "Torso"; the shield by classification); Dedo1 stands for both finger slots; -1 none.
int Encaixe(const QString &espaco, const QString &classificacao);

}

// What the slots read beyond the catalogue; the default goes through the facade.
class IFonteEspacos {
public:
    virtual ~IFonteEspacos() = default;
    // DESLOCA of the catalogue item of the open character's ledger row with this name;
    // "" when there is none.
    virtual QString Desloca(const QString &nomeItem) = 0;
    virtual bool GravaFicha() = 0;
};

class TEspacosCorpo : public IEspacosItens {
public:
    TEspacosCorpo(const ICatalogoItens &catalogo, IFonteEspacos &fonte);

    // IEspacosItens (the ledger load).
    void Limpa() override;
    void Oferece(const QString &idItem, const QString &nome) override;
    void Equipa(const QString &idItem, const QString &nome) override;
    void AplicaEscolhas() override;

    // Entry 0 is always the empty one.
    const QStringList &Lista(int espaco) const { return m_listas[espaco]; }
    int Selecao(int espaco) const { return m_selecao[espaco]; }
    QString Escolhido(int espaco) const;
    // The player's choice (the combo's own change); nothing is written until Grava.
    void Seleciona(int espaco, int indice);
    // Every selected key written without line breaks, the armour flag from DESLOCA, the
    // sheet saved. A slot whose lookup fails keeps its key and the others go on.
    void Grava();

    // Called after a list or a selection changed by the model itself.
    std::function<void(int espaco)> mudou;

    static IFonteEspacos &FontePadrao();

private:
    void avisa(int espaco);

    const ICatalogoItens &m_catalogo;
    IFonteEspacos &m_fonte;
    std::array<QStringList, EspacosCorpo::Quantidade> m_listas;
    std::array<int, EspacosCorpo::Quantidade> m_selecao{};
};
