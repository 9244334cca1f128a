#pragma once
// Stands in for the rules browser: installed while it lives, it keeps every opening
// with what was asked, and opens nothing.

#include "AberturaDescricao.h"

#include <QList>
#include <QPointer>

namespace test {

class AbridorGravador : public Descricoes::IAbridorDescricao {
public:
    enum Modo { Leitura, Navegacao, Escolha };
    struct Abertura {
        Modo modo = Leitura;
        QPointer<QObject> chamador;
        QString id;
        QString nome;
        int tipo = 0;
        bool soLeitura = false;
        Descricoes::TPedidoEscolha pedido;
    };

    AbridorGravador();
    ~AbridorGravador() override;
    AbridorGravador(const AbridorGravador &) = delete;
    AbridorGravador &operator=(const AbridorGravador &) = delete;

    void Ler(QObject *chamador, const QString &id, const QString &nome, int tipo, bool soLeitura) override;
    void Navegar(QObject *chamador) override;
    void Escolher(QObject *chamador, const Descricoes::TPedidoEscolha &pedido) override;

    QList<Abertura> aberturas;

private:
    Descricoes::IAbridorDescricao *m_anterior = nullptr;
};

}
