/*
 * Keeps the initiative grid as rows of text under a caption row and sorts the combatants into turn
 * order. Reading outside the grid gives an empty string and writing outside it does nothing, so
 * callers may pass unchecked row numbers. Rows must be ColunaGrade::Total cells wide, because
 * SetCell and Ordena index cells directly; Acrescenta enforces that width. The selected and target
 * rows are plain row numbers, not ties to a combatant.
 */
#include "GradeIniciativa.h"

#include "ColunasGrade.h"
#include "Texto.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace {

QStringList ajusta(QStringList c)
{
    while (c.size() < ColunaGrade::Total)
        c << QString();
    while (c.size() > ColunaGrade::Total)
        c.removeLast();
    return c;
}

// Allies count with the players both in the initiative means and for the 20 points; "PDM" falls on
// the other side.
bool ladoJogadores(const QString &tipo)
{
    return tipo == QLatin1String("PDJ") || tipo == QLatin1String("ALI");
}

// Text that is no number counts as 0, and its row still counts in the divisor of the mean.
double numero(const QString &t)
{
    bool ok = false;
    QString s = t.trimmed();
    if (s.startsWith(QLatin1Char('+')))
        s.remove(0, 1);
    const double v = s.toDouble(&ok);
    return ok ? v : 0;
}

}

TGradeIniciativa::TGradeIniciativa(QObject *parent) : QAbstractTableModel(parent)
{
    m_linhas << Grade::Titulos();
}

QString TGradeIniciativa::Cell(int coluna, int linha) const
{
    return m_linhas.value(linha).value(coluna);
}

void TGradeIniciativa::SetCell(int coluna, int linha, const QString &texto)
{
    // Row 0 passes here, so code can rewrite a caption; setData is what refuses edits to it.
    if (linha < 0 || linha >= RowCount() || coluna < 0 || coluna >= ColunaGrade::Total)
        return;
    // Stopping on equal text spares the view a repaint and keeps a dataChanged handler that writes
    // the same value back from looping.
    if (m_linhas[linha][coluna] == texto)
        return;
    m_linhas[linha][coluna] = texto;
    const QModelIndex i = index(linha, coluna);
    emit dataChanged(i, i);
}

void TGradeIniciativa::Limpa()
{
    beginResetModel();
    m_linhas = {Grade::Titulos()};
    m_selecionada = 0;
    endResetModel();
}

int TGradeIniciativa::Acrescenta(const QStringList &celulas)
{
    const int r = RowCount();
    beginInsertRows({}, r, r);
    m_linhas << ajusta(celulas);
    endInsertRows();
    return r;
}

void TGradeIniciativa::Remove(int linha)
{
    if (linha < 1 || linha >= RowCount())
        return;
    beginRemoveRows({}, linha, linha);
    m_linhas.removeAt(linha);
    endRemoveRows();
    // Matters only when the selection fell off the end: with rows 0 to 4 and row 4 selected, one
    // removal leaves rows 0 to 3 and selects 3.
    if (m_selecionada >= RowCount())
        m_selecionada = RowCount() - 1;
}

void TGradeIniciativa::Repoe(const QVector<QStringList> &linhas)
{
    // The rows are taken as they are, without ajusta, so pass only full-width rows such as those
    // Linhas() gave.
    beginResetModel();
    m_linhas = linhas;
    if (m_linhas.isEmpty())
        m_linhas << Grade::Titulos();
    endResetModel();
}

int TGradeIniciativa::RankTipo(const QString &tipo)
{
    if (tipo == QLatin1String("PDJ"))
        return 5;
    if (tipo == QLatin1String("ALI"))
        return 4;
    if (tipo == QLatin1String("PDM"))
        return 3;
    if (tipo.contains(QLatin1String("TRP")))
        return 2;
    return 1;
}

int TGradeIniciativa::Inteiro(const QString &texto, int padrao)
{
    QString s = texto.trimmed();
    // The plus is dropped only before something other than a sign: "+5" gives 5, while "+-3" stays
    // whole, fails toInt and gives padrao instead of -3.
    if (s.startsWith(QLatin1Char('+')) && !s.startsWith(QLatin1String("+-")) && !s.startsWith(QLatin1String("++")))
        s.remove(0, 1);
    bool ok = false;
    const int v = s.toInt(&ok);
    return ok ? v : padrao;
}

int TGradeIniciativa::NumeroRotulo(const QString &rotulo, int semDigitos)
{
    const QString d = Uteis::DigitsOnly(rotulo);
    if (d.isEmpty())
        return semDigitos;
    // Digits too many for an int also give semDigitos.
    bool ok = false;
    const int v = d.toInt(&ok);
    return ok ? v : semDigitos;
}

QString TGradeIniciativa::ChaveDono(int linha) const { return ChaveCombatente(*this, linha); }

bool TGradeIniciativa::NaoRolada(int linha) const
{
    return Inteiro(Cell(ColunaGrade::INI, linha), 0) == Inteiro(Cell(ColunaGrade::INIs, linha), 0);
}

void TGradeIniciativa::Ordena(bool blocos)
{
    if (Combatentes() < 1)
        return;
    int bonusJog = 0, bonusOutros = 0;
    if (blocos) {
        double somaJ = 0, somaO = 0;
        int nJ = 0, nO = 0;
        for (int r = 1; r < RowCount(); ++r) {
            const double v = numero(Cell(ColunaGrade::INI, r));
            if (ladoJogadores(Cell(ColunaGrade::TP, r))) {
                somaJ += v;
                ++nJ;
            } else {
                somaO += v;
                ++nO;
            }
        }
        // Testing for an empty side first avoids dividing by zero. Players at 12 and 18 (mean 15)
        // against one creature at 16 give the creature the bonus: it sorts as 36, ahead of both.
        // The bonus enters the sort key only; the INI cells keep their values.
        if (nJ == 0 || nO == 0 || somaJ / nJ >= somaO / nO)
            bonusJog = 20;
        else
            bonusOutros = 20;
    }

    struct Chave {
        int total;
        QString contar;
        int rank;
        QString texto;
        QStringList linha;
    };
    QVector<Chave> ch;
    for (int r = 1; r < RowCount(); ++r) {
        const QStringList &l = m_linhas[r];
        const QString tp = l[ColunaGrade::TP];
        const int bonus = ladoJogadores(tp) ? bonusJog : bonusOutros;
        ch.append({Inteiro(l[ColunaGrade::INI], 0) + bonus,
                   l[ColunaGrade::CNT].rightJustified(2, QLatin1Char('0')), RankTipo(tp),
                   l.join(QLatin1Char('@')), l});
    }
    QCollator col{QLocale()};
    col.setCaseSensitivity(Qt::CaseInsensitive);
    // All keys run from high to low: total, count, kind, then the whole row's text. Rows equal in
    // all four keep their present order.
    std::stable_sort(ch.begin(), ch.end(), [&](const Chave &a, const Chave &b) {
        if (a.total != b.total)
            return a.total > b.total;
        if (const int c = col.compare(a.contar, b.contar))
            return c > 0;
        if (a.rank != b.rank)
            return a.rank > b.rank;
        return col.compare(a.texto, b.texto) > 0;
    });
    // Each key holds its own copy of the row, so overwriting m_linhas in place loses nothing.
    for (int i = 0; i < ch.size(); ++i)
        m_linhas[i + 1] = ch[i].linha;
    emit dataChanged(index(1, 0), index(RowCount() - 1, ColunaGrade::Total - 1));
}

int TGradeIniciativa::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : RowCount();
}

int TGradeIniciativa::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColunaGrade::Total;
}

QVariant TGradeIniciativa::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return Cell(index.column(), index.row());
    return {};
}

bool TGradeIniciativa::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Read-only columns are not refused here; flags() only keeps views from editing them, so code
    // calling setData can still write there.
    if (!index.isValid() || role != Qt::EditRole || index.row() == 0)
        return false;
    SetCell(index.column(), index.row(), value.toString());
    return true;
}

Qt::ItemFlags TGradeIniciativa::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && index.row() > 0 && !Grade::Colunas().value(index.column()).soLeitura)
        f |= Qt::ItemIsEditable;
    return f;
}
