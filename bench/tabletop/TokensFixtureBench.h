#pragma once
// The token items the board benchmarks draw: `quantos` tokens on a map of `colunas` x
// `linhas` squares, two thirds showing one of 20 shared pictures (the rest their labels),
// every one with a life bar, one in seven of 3 m, one in eleven flying, and (unless
// `condicoes` is false) half with conditions. No server: the rows are never saved.

#include "FrmVTT.h"
#include "ItemToken.h"
#include "LadrilhosVTT.h"
#include "MapaVTT.h"

#include <QGraphicsRectItem>
#include <QPainter>
#include <QPixmap>
#include <QRandomGenerator>

// A map of `largura` x `altura` pixels in 64-pixel patches of green, cut into tiles, with
// its grid at `grade` pixels a square (a translucent black).
inline void MontaMapaBench(TFrmVTT &f, int largura, int altura, int grade)
{
    QImage p(largura, altura, QImage::Format_RGB32);
    QPainter g(&p);
    QRandomGenerator r(7);
    for (int y = 0; y < altura; y += 64)
        for (int x = 0; x < largura; x += 64)
            g.fillRect(x, y, 64, 64, QColor(90 + int(r.bounded(60)), 110 + int(r.bounded(60)), 70 + int(r.bounded(40))));
    g.end();
    TEstadoQuadro &q = EstadoQuadro();
    q.vMapa[0] = {largura, altura, 0, 0, grade, 3, 0};
    q.SetGrade(QString::number(grade));
    MapaVTT::Atual().config.grade = QString::number(grade);
    MapaVTT::Atual().config.cor = 0x78000000u;
    f.Fundo()->setRect(0, 0, largura, altura);
    auto *ladrilhos = new TFundoLadrilhos(f.Fundo());
    ladrilhos->setData(0, QStringLiteral("ImgFundoLadrilhos"));
    f.Itens().Registra(QStringLiteral("ImgFundoLadrilhos"), ladrilhos);
    ladrilhos->SetTamanho(QSizeF(largura, altura));
    ladrilhos->SetNiveis(TFundoLadrilhos::Corta(p));
    MapaVTT::MontaGrid(f);
}

inline void MontaTokensBench(TFrmVTT &f, int colunas, int linhas, int quantos, bool imagens = true,
                             bool condicoes = true)
{
    constexpr int kImagensBench = 20;
    for (int i = 0; i < kImagensBench; ++i) {
        QPixmap p(128, 128);
        p.fill(QColor::fromHsv(i * 17, 180, 200));
        TokensVisuais::Pixmaps().insert(QStringLiteral("https://img.example/%1.png").arg(i), p);
    }
    QRandomGenerator r(11);
    TTokensVTT &tk = EstadoQuadro().tokens;
    for (int t = 0; t < quantos; ++t) {
        TNovoToken n;
        n.Nome = QStringLiteral("Criatura %1").arg(t);
        n.ALI = QStringLiteral("CRI");
        n.TPINI = QStringLiteral("CRI_%1").arg(t);
        // Free tokens (no creature) keep their labels and ask no server for a picture.
        n.ID_MON = t % 3 ? QString::number(1 + t % 30) : QStringLiteral("0");
        n.ESPACO = t % 7 ? QStringLiteral("1,5") : QStringLiteral("3");
        n.PV = QStringLiteral("%1/40").arg(1 + t % 40);
        n.Ver = QStringLiteral("S");
        n.URL = t % 3 && imagens ? QStringLiteral("https://img.example/%1.png").arg(t % kImagensBench) : QString();
        const int i = tk.CriaToken(n);
        tk.SetCampo(i, ColToken::PX, QString::number(int(r.bounded(colunas))));
        tk.SetCampo(i, ColToken::PY, QString::number(int(r.bounded(linhas))));
        tk.SetCampo(i, ColToken::DESLOCA, t % 11 ? QStringLiteral("T") : QStringLiteral("V"));
        tk.SetCampo(i, ColToken::PROPORCAO, QStringLiteral("100"));
        f.Pecas().CriaItemToken(f, i);
        if (t % 2 && condicoes)
            f.SetStatus(t % 10 == 1 ? QStringLiteral(">Morto") : QStringLiteral(">Abalado, Cego"), {}, {}, i);
    }
}
