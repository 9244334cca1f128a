#pragma once
// The action list lbGrid: one box per item of an Acoes::TModeloLista, at the item's own
// place and height, named by its style so the theme's sheet paints it; the labels
// "NOME", "LBM" and "LBB" hold its three lines. A click hands the item on.
//
//   TLbGrid *lbGrid = new TLbGrid(painel);
//   lbGrid->AoClicar = [](const Acoes::TItemLista &i) { ... the detail ... };
//   lbGrid->Mostra(Acoes::Listar(QStringLiteral("0"), QString()));

#include "ListaAcoes.h"

#include <QScrollArea>
#include <functional>

class QFrame;
class QTimer;

class TLbGrid : public QScrollArea {
public:
    explicit TLbGrid(QWidget *pai = nullptr);

    // Replaces every item; the items sit at their offsets, as wide as the list less 25.
    void Mostra(const Acoes::TModeloLista &modelo);
    const Acoes::TModeloLista &Modelo() const { return m_modelo; }
    // The box of item i (in the model's order), or null.
    QFrame *Item(int i) const;

    std::function<void(const Acoes::TItemLista &item)> AoClicar;

    // Lists a category (and, for "90", the search text) and keeps it as the one on show;
    // TListar, started by the effects service when an effect changes, lists it again.
    void Listar(const QString &raiz, const QString &busca = QString());
    const QString &Categoria() const { return m_raiz; }
    void TListarTimer();
    QTimer *TListar = nullptr;
    // How a category is listed: Acoes::Listar unless a test says otherwise.
    std::function<Acoes::TModeloLista(const QString &raiz, const QString &busca)> Listagem;

protected:
    bool eventFilter(QObject *alvo, QEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;

private:
    void Larguras();

    Acoes::TModeloLista m_modelo;
    QWidget *m_conteudo = nullptr;
    QList<QFrame *> m_itens;
    QString m_raiz, m_busca;
};
