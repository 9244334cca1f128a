#pragma once
// The attack grid GridATQ as the recalculation and the attack tab share it: its rows,
// the current row, the edit mode, and CalculaATQ run on the open character.
//
//   TGradeAtaques &g = GradeAtaques::Padrao();   // Manobras::Servicos().itens points here
//   g.CarregaFicha();                            // rows from the sheet's [Ataques]
//   g.SelecionaATQ(2);
//   QStringList memo = g.CalculaATQ(g.CelulaATQ(ColAtq::Arma, 2));
//
// A page that shows the grid reads and writes the rows through Grade() (columns
// ColAtq), sets the row it computes with SelecionaATQ (or Seleciona with its own edit
// mode), calls Calcula for the text and reads TamanhoImprovisada / TipoImprovisada for
// its size and type selectors afterwards.

#include "CalculaAtaque.h"
#include "Manobras.h"

class TGradeAtaques : public IFormItensAtaque {
public:
    explicit TGradeAtaques(IFonteAtaque *fonte = nullptr);

    // The rows of [Ataques]: row 1 the unarmed attack ("3517" when that item is held,
    // else "727") with fields 3 to 7 of ATQ_01; other rows fields 1 to 7.
    void CarregaFicha();
    // While set, the first call of every recalculation pass ("Toque à Distância") loads
    // the rows from the sheet again, so a pass never computes another character's list.
    bool recarregaNaPassagem = true;

    Tabela &Grade() { return m_grade; }
    const Tabela &Grade() const { return m_grade; }
    int Atual() const { return m_atual; }
    void Seleciona(int linha, const QString &modo);
    QString &ModoEdicao() { return m_modo; }

    // The computation of the current row: its text, "\r" between lines.
    QString Calcula(const QString &ataque);

    std::optional<int> TamanhoImprovisada() const { return m_tamanhoImp; }
    std::optional<QString> TipoImprovisada() const { return m_tipoImp; }
    // The worst breakage seen since the pass or the character began.
    double PiorQuebra() const { return m_pior; }
    void imagensFicha(IImagensFicha *i) { m_imagens = i; }

    // IFormItensAtaque.
    QStringList CalculaATQ(const QString &ataque) override;
    int LinhasATQ() const override { return int(m_grade.size()); }
    QString CelulaATQ(int coluna, int linha) const override;
    void SelecionaATQ(int linha) override { Seleciona(linha, QStringLiteral("ATQ_Edit")); }
    void SetImprovisada(const QString &tamanho, const QString &tipo, const QString &quantidade,
                        const QString &dano) override;
    int PenalidadeCarga() const override;

private:
    TEntradaAtaque entrada(const QString &ataque) const;

    IFonteAtaque *m_fonte;
    IImagensFicha *m_imagens = nullptr;
    Tabela m_grade;
    int m_atual = 1;
    QString m_modo = QStringLiteral("ATQ_Edit");
    std::optional<int> m_tamanhoImp;
    std::optional<QString> m_tipoImp;
    double m_pior = 0;
    QString m_personagemPior;
};

namespace GradeAtaques {

// The one grid of the open character.
TGradeAtaques &Padrao();
// The header row of GridATQ.
QStringList Titulos();
// The extra damage list the dice form adds to damage rolls: comma list of notes.
QString &DanosExtras();

}
