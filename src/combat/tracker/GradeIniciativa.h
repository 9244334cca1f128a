#pragma once
// The tracker's initiative grid as a plain table model: row 0 holds the 44 captions,
// rows 1..n one combatant each, in turn order. Other parts read and write it by column
// number (ColunaGrade) through IGradeIniciativa; the tracker form shows it in a view.

#include "Beneficios.h"

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <QVector>

class TGradeIniciativa : public QAbstractTableModel, public IGradeIniciativa {
    Q_OBJECT
public:
    explicit TGradeIniciativa(QObject *parent = nullptr);

    // IGradeIniciativa.
    int RowCount() const override { return int(m_linhas.size()); }
    QString Cell(int coluna, int linha) const override;
    void SetCell(int coluna, int linha, const QString &texto) override;
    int CurrentRow() const override { return m_selecionada; }
    int TargetRow() const override { return m_alvo > 0 && m_alvo < RowCount() ? m_alvo : -1; }
    bool ListarPorNomes() const override { return m_porNomes; }

    // Number of combatant rows (rows below the captions).
    int Combatentes() const { return RowCount() - 1; }
    // Back to the caption row alone.
    void Limpa();
    // Appends a combatant row (padded or cut to 44 cells); answers its row number.
    int Acrescenta(const QStringList &celulas);
    QStringList Linha(int linha) const { return m_linhas.value(linha); }
    // Removes combatant row `linha` (1..n); the rows below move up.
    void Remove(int linha);
    // Puts back a whole grid taken with Linhas() (a failed change undone).
    QVector<QStringList> Linhas() const { return m_linhas; }
    void Repoe(const QVector<QStringList> &linhas);

    void SetSelecionada(int linha) { m_selecionada = linha; }
    // The row an effect is being applied to while it is (0 for none): the benefits that
    // write the grid's cells write that row's, whichever row is selected.
    void SetAlvo(int linha) { m_alvo = linha; }
    int Alvo() const { return m_alvo; }
    void SetListarPorNomes(bool v) { m_porNomes = v; }

    // Sorts the combatant rows into turn order; blocos gives the side with the higher
    // initiative mean 20 (the players' side on a tie or when a side is empty).
    void Ordena(bool blocos);

    // Row facts other parts derive the same way.
    // 5 PDJ, 4 ALI, 3 PDM, 2 any kind holding "TRP", 1 anything else.
    static int RankTipo(const QString &tipo);
    // The key a combatant's effects and benefit rows go by.
    QString ChaveDono(int linha) const;
    // The initiative has not been rolled: column 2 still holds the modifier of column 11.
    bool NaoRolada(int linha) const;
    // The number in a players' label ("PDM_04" -> 4); semDigitos when it has none.
    static int NumeroRotulo(const QString &rotulo, int semDigitos);
    // A whole number with an optional "+"; padrao when the text is not one.
    static int Inteiro(const QString &texto, int padrao);

    // QAbstractTableModel.
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    QVector<QStringList> m_linhas;
    int m_selecionada = 0;
    int m_alvo = 0;
    bool m_porNomes = false;
};
