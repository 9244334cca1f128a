/*
 * Moves a scene layer between its three forms: the panel's boxes in pixels, the grid's cells in
 * squares, and the rows of the scene document. The Edita functions write boxes into a row and
 * CaixasDe reads them back, both through the same grid size. Removal keeps row numbers equal to
 * row positions, which the stored numbers of fog and walls rely on. LeCamada and GravaCamada
 * exchange whole layers with the store, and Bordas turns the fog grid into a numeric table for one
 * viewer.
 */
#include "EditorCamadas.h"

#include "Campos.h"
#include "Documento.h"
#include "Listas.h"
#include "Stores.h"
#include "ZoomQuadro.h"

#include <cmath>
#include <limits>

namespace EditorCamadas {

namespace {

// Used as the fallback when parsing, so a text that is no number can be told from a typed 0.
const double NadaEditor = std::numeric_limits<double>::quiet_NaN();

// A grid size of zero or less becomes 30, which keeps the division in Quadrados valid.
double gradeEditor(double grade) { return grade > 0 ? grade : 30; }

QString linhaEditor(const TGradeCamada &g, int r)
{
    // Through the scene codec: a cell holding "|" or a line break must not move the fields after it.
    QStringList c;
    for (int k = 0; k < g.Colunas(); ++k)
        c << g.Celula(r, k);
    return Cena::Linha(c);
}

// Width, height, X, Y of the boxes into cells 1..4 (the same columns in every layer).
void geometriaEditor(TGradeCamada &g, int r, const TCaixas &c, double grade)
{
    g.SetCelula(r, 1, Quadrados(c.largura, grade));
    g.SetCelula(r, 2, Quadrados(c.altura, grade));
    g.SetCelula(r, 3, Quadrados(c.x, grade));
    g.SetCelula(r, 4, Quadrados(c.y, grade));
}

// Following rows move up; a numbered layer's rows take their new index in `colunaNumero`.
bool removeEditor(TGradeCamada &g, int r, int colunaNumero, int colunaGrupo)
{
    // `colunaNumero` and `colunaGrupo` are cell columns; -1 means the layer has no such column.
    if (r < 0 || r >= g.Linhas())
        return false;
    g.Apaga(r);
    for (int k = r; k < g.Linhas(); ++k) {
        if (colunaNumero < 0)
            continue;
        // The row now at k stood at k + 1 before the removal. After removing row 1, old row 2 is
        // numbered 1 and its group "2" becomes "1", while a group "7" on it stays.
        const QString antigo = QString::number(k + 1);
        g.SetCelula(k, colunaNumero, QString::number(k));
        // Only a group that was the area's own number follows it: a group shared with
        // other areas, or typed, keeps those areas opening together.
        if (colunaGrupo >= 0 && g.Celula(k, colunaGrupo).trimmed() == antigo)
            g.SetCelula(k, colunaGrupo, QString::number(k));
    }
    return true;
}

}

int Rotacao(const QString &texto)
{
    const int v = Cena::Inteiro(texto, 0);
    // The remainder of a negative number is negative in C++, hence the second step: -90 gives 270,
    // and 725 gives 5.
    return ((v % 360) + 360) % 360;
}

QString Quadrados(const QString &caixa, double grade)
{
    const double v = Cena::Decimal(caixa, NadaEditor);
    if (std::isnan(v) || !std::isfinite(v))
        return Cena::Dec2(1);
    // With a grid of 30, a box of 45 pixels is one and a half squares.
    return Cena::Dec2(v / gradeEditor(grade));
}

QString Pixels(const QString &celula, double grade)
{
    const double v = Cena::Decimal(celula, NadaEditor);
    // A cell that is no number goes to the box unchanged, so the user sees the text that is
    // stored.
    if (std::isnan(v))
        return celula;
    return QString::number(qRound64(v * gradeEditor(grade)));
}

int EditaNevoa(TGradeCamada &g, int r, TCaixas &c, double grade)
{
    // Worked out before the row test, so the caller gets the normalised rotation even when nothing
    // is written.
    const int rot = Rotacao(c.rotacao);
    if (r < 0 || r >= g.Linhas())
        return rot;
    // Must come before the shape is stored. `c` is a reference, so the caller's boxes change too
    // and the panel can show the forced rectangle.
    if (c.invisivel)
        c.forma = 1;
    geometriaEditor(g, r, c, grade);
    g.SetCelula(r, ColNevoa::Rotacao, QString::number(rot));
    g.SetCelula(r, ColNevoa::Grupo, Cena::TextoLivre(c.grupo));
    g.SetCelula(r, ColNevoa::Forma, QString::number(c.forma));
    g.SetCelula(r, ColNevoa::TokensAuto, Cena::Um(c.ocultaTokens));
    g.SetCelula(r, ColNevoa::Invisivel, Cena::Um(c.invisivel));
    return rot;
}

int EditaParede(TGradeCamada &g, int r, const TCaixas &c, double grade)
{
    const int rot = Rotacao(c.rotacao);
    if (r < 0 || r >= g.Linhas())
        return rot;
    // The number is the row's position, the same rule that removal restores.
    g.SetCelula(r, ColParede::ID, QString::number(r));
    geometriaEditor(g, r, c, grade);
    g.SetCelula(r, ColParede::Rotacao, QString::number(rot));
    // Only shapes 1 and 2 are stored; any value other than 2 becomes 1.
    g.SetCelula(r, ColParede::Forma, QString::number(c.forma == 2 ? 2 : 1));
    return rot;
}

int EditaImagem(TGradeCamada &g, int r, const TCaixas &c, double grade)
{
    const int rot = Rotacao(c.rotacao);
    if (r < 0 || r >= g.Linhas())
        return rot;
    g.SetCelula(r, ColImagem::Nome, Cena::TextoLivre(c.nome));
    geometriaEditor(g, r, c, grade);
    g.SetCelula(r, ColImagem::Rotacao, QString::number(rot));
    g.SetCelula(r, ColImagem::Visivel, Cena::Um(c.visivel));
    g.SetCelula(r, ColImagem::Dados, Cena::TextoLivre(c.endereco.trimmed()));
    return rot;
}

// Cells 1 to 5 hold size, place and rotation in every layer, so they are read before the layer is
// looked at. Fields the layer lacks keep the defaults of TCaixas.
TCaixas CaixasDe(const TGradeCamada &g, int camada, int r, double grade)
{
    TCaixas c;
    c.largura = Pixels(g.Celula(r, 1), grade);
    c.altura = Pixels(g.Celula(r, 2), grade);
    c.x = Pixels(g.Celula(r, 3), grade);
    c.y = Pixels(g.Celula(r, 4), grade);
    c.rotacao = g.Celula(r, 5);
    switch (camada) {
    case 0:
        c.grupo = g.Celula(r, ColNevoa::Grupo);
        // A blank or unreadable shape falls back to 1, as does any number but 2.
        c.forma = Cena::Inteiro(g.Celula(r, ColNevoa::Forma), 1) == 2 ? 2 : 1;
        c.ocultaTokens = g.Celula(r, ColNevoa::TokensAuto) == QLatin1String("1");
        c.invisivel = g.Celula(r, ColNevoa::Invisivel) == QLatin1String("1");
        break;
    case 2:
        c.forma = Cena::Inteiro(g.Celula(r, ColParede::Forma), 1) == 2 ? 2 : 1;
        break;
    case 3:
        c.nome = g.Celula(r, ColImagem::Nome);
        c.visivel = g.Celula(r, ColImagem::Visivel) == QLatin1String("1");
        c.endereco = g.Celula(r, ColImagem::Dados);
        break;
    default:
        break;
    }
    return c;
}

bool RemoveNevoa(TGradeCamada &g, int r) { return removeEditor(g, r, ColNevoa::ID, ColNevoa::Grupo); }
bool RemoveParede(TGradeCamada &g, int r) { return removeEditor(g, r, ColParede::ID, -1); }
bool RemoveImagem(TGradeCamada &g, int r) { return removeEditor(g, r, -1, -1); }

QString NomeImagem(int r, const QString &endereco)
{
    const QString e = endereco.trimmed();
    if (e.isEmpty())
        return QStringLiteral("Imagem ") + QString::number(r);
    // Without a slash lastIndexOf gives -1, so the cut starts at 0 and keeps the whole address. In
    // row 2, "img/bau.min.png" becomes "2 bau".
    QString ultimo = e.mid(e.lastIndexOf(QLatin1Char('/')) + 1);
    const int ponto = ultimo.indexOf(QLatin1Char('.'));
    if (ponto >= 0)
        ultimo.truncate(ponto);
    return QString::number(r) + QLatin1Char(' ') + ultimo;
}

void NomeiaImagens(TGradeCamada &g)
{
    // The name is stored as text with the row's present position in it. Later removals move it
    // along unchanged, and a row already named is left alone.
    for (int r = 0; r < g.Linhas(); ++r)
        if (g.Celula(r, ColImagem::Nome).trimmed().isEmpty())
            g.SetCelula(r, ColImagem::Nome, NomeImagem(r, g.Celula(r, ColImagem::Dados)));
}

void LeCamada(IniStore &s, const QString &secao, TGradeCamada &g)
{
    g.Limpa();
    const int n = Cena::Quantidade(s, secao);
    for (int r = 0; r < n; ++r) {
        const Cena::Campos campos(Uteis::MemIniOp(s, QStringLiteral("L"), secao, QString::number(r)));
        const int k = g.Adiciona();
        // Fields count from 1 and cells from 0. The shorter side ends the loop, so surplus fields
        // are dropped.
        for (int c = 0; c < g.Colunas() && c < campos.Total(); ++c)
            g.SetCelula(k, c, campos[c + 1]);
    }
}

void GravaCamada(IniStore &s, const QString &cena, int camada, const TGradeCamada &g)
{
    // Each row is joined into text and parsed by its layer's codec before the list is written, so
    // the store receives what the codec understood. An unknown layer writes nothing.
    switch (camada) {
    case 0: {
        QList<Cena::Nevoa> l;
        for (int r = 0; r < g.Linhas(); ++r)
            l << Cena::LeNevoa(linhaEditor(g, r), r);
        Cena::GravaNevoas(s, cena, l);
        break;
    }
    case 1: {
        QList<Cena::Evento> l;
        for (int r = 0; r < g.Linhas(); ++r)
            l << Cena::LeEvento(linhaEditor(g, r));
        Cena::GravaEventos(s, cena, l);
        break;
    }
    case 2: {
        QList<Cena::Parede> l;
        for (int r = 0; r < g.Linhas(); ++r)
            l << Cena::LeParede(linhaEditor(g, r));
        Cena::GravaParedes(s, cena, l);
        break;
    }
    case 3: {
        QList<Cena::Imagem> l;
        for (int r = 0; r < g.Linhas(); ++r)
            l << Cena::LeImagem(linhaEditor(g, r));
        Cena::GravaImagens(s, cena, l);
        break;
    }
    default:
        break;
    }
}

QVector<std::array<float, 8>> Bordas(const TGradeCamada &g, double grade, const QString &abertas)
{
    QVector<std::array<float, 8>> t;
    const double q = gradeEditor(grade);
    for (int r = 0; r < g.Linhas(); ++r) {
        std::array<float, 8> e{};
        bool ok = false;
        const int numero = g.Celula(r, ColNevoa::ID).trimmed().toInt(&ok);
        // The row still gets an entry, so table positions match grid rows. Its NaN group equals
        // nothing, not even another NaN.
        if (!ok || !Zoom::BordasNevoa(g, r, q, e)) {
            const float longe = -1e9f;
            t.append({-1, longe, longe, longe, longe, std::numeric_limits<float>::quiet_NaN(), 0, 0});
            continue;
        }
        e[0] = float(numero);
        const QString grupo = g.Celula(r, ColNevoa::Grupo).trimmed();
        bool numerico = false;
        // Replaced in a copy, since the original text is compared below. "1,5" and "1.5" are the
        // same group.
        const double vg = QString(grupo).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&numerico);
        if (numerico && std::isfinite(vg)) {
            e[5] = float(vg);
        } else {
            // Equal texts share the code of the first row holding them, below every number
            // a group may be.
            int primeira = r;
            // If rows 2 and 5 both hold "sala", both get -1000002. Blank groups equal each other
            // as well and share a code.
            for (int k = 0; k < r; ++k)
                if (g.Celula(k, ColNevoa::Grupo).trimmed() == grupo) {
                    primeira = k;
                    break;
                }
            e[5] = -1e6f - float(primeira);
        }
        e[6] = Uteis::ListContains(QString::number(numero), abertas, true, true, true) ? 1 : 0;
        e[7] = g.Celula(r, ColNevoa::TokensAuto) == QLatin1String("1") ? 1 : 0;
        t.append(e);
    }
    return t;
}

}
