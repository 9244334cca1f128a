#pragma once
// The sheet form's side of the page frame: the form as IJanelaPaginas, and the services
// that build the three pages from the open character (the front page; the back and
// detailed pages show a notice until their builders come).
//
//   auto janela = std::make_unique<TJanelaPaginasFicha>(*FrmFichas);
//   TQuadroPaginas quadro(*janela, FrmFichas->Retornos(), PaginasFicha::Servicos(*FrmFichas));

#include "QuadroPaginas.h"

class TFrmFichas;

class TJanelaPaginasFicha : public IJanelaPaginas {
public:
    explicit TJanelaPaginasFicha(TFrmFichas &form) : m_f(form) {}
    void Status(const QString &texto) override;
    void Cobre() override;
    void Alarga() override;
    void Mostra(const QString &html, const QList<QUrl> &imagens) override;
    void Descobre() override;
    void Continuar(int tag) override;
    void EscondeContinuar() override;
    void Erro(const QString &mensagem) override;

private:
    TFrmFichas &m_f;
};

namespace PaginasFicha {

// Pages built from the open character; the recalculations, Config.ini and the page the
// character window asked for reached through the form.
TServicosPaginas Servicos(TFrmFichas &form);

// The page of that name for the open character; nullptr for an unknown name.
std::unique_ptr<TPaginaFicha> Cria(const QString &nome);

}
